/*
 * Looks up a fixed table of capability names in the current terminfo entry and returns the byte
 * strings found, each paired with its key, in table order.
 */
#include "terminal/terminfo_keys.h"

#include <curses.h>
#include <term.h>

#include "platform/key_names.h"

namespace mxv {

namespace {

struct KeyCapability {
  const char* name;
  Key key;
};

// Plain keys first: where an entry gives two keys the same bytes, the plain one is meant.
const KeyCapability kKeyCapabilities[] = {
    {"kf1", keys::FunctionKey(1)}, {"kf2", keys::FunctionKey(2)}, {"kf3", keys::FunctionKey(3)},
    {"kf4", keys::FunctionKey(4)}, {"kf5", keys::FunctionKey(5)}, {"kf6", keys::FunctionKey(6)},
    {"kf7", keys::FunctionKey(7)}, {"kf8", keys::FunctionKey(8)}, {"kf9", keys::FunctionKey(9)},
    {"kf10", keys::FunctionKey(10)}, {"kf11", keys::kF11}, {"kf12", keys::kF12},
    {"kcuu1", keys::kUp}, {"kcud1", keys::kDown}, {"kcub1", keys::kLeft}, {"kcuf1", keys::kRight},
    {"khome", keys::kHome}, {"kend", keys::kEnd}, {"kich1", keys::kIns}, {"kdch1", keys::kDel},
    {"kpp", keys::kPgUp}, {"knp", keys::kPgDn}, {"kcbt", keys::kShiftTab},
    {"kLFT5", keys::kCtrlLeft}, {"kRIT5", keys::kCtrlRight}, {"kHOM5", keys::kCtrlHome},
    {"kEND5", keys::kCtrlEnd}, {"kPRV5", keys::kCtrlPgUp}, {"kNXT5", keys::kCtrlPgDn},
};

}  // namespace

KeySequences TerminfoKeySequences() {
  KeySequences sequences;
  for (const KeyCapability& capability : kKeyCapabilities) {
    const char* bytes = tigetstr(capability.name);
    // tigetstr returns null for a capability the entry lacks and the pointer value -1 for a name
    // that is not a string capability, so both are tested before the first byte is read. An empty
    // string is left out as well, as it has no bytes to match.
    if (bytes == nullptr || bytes == reinterpret_cast<char*>(-1) || *bytes == '\0') continue;
    sequences.push_back({bytes, capability.key});
  }
  return sequences;
}

}  // namespace mxv
