#pragma once
// The keyboard: keys as texts of one character, or NUL followed by the scan code.
#include <optional>
#include <stdexcept>
#include <string>

namespace mxv {

using Key = std::string;

// Builds the key text of an extended key (NUL + scan code).
inline Key ExtendedKey(int scan_code) { return Key{'\0', static_cast<char>(scan_code)}; }

// A keyboard stand-in. ReadKey flushes the display before it blocks.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key arrives (never spins). Ends the program's run when input is gone.
  virtual Key ReadKey() = 0;
  // A key if one is waiting, without blocking.
  virtual std::optional<Key> PollKey() = 0;
  // Throws away every key already waiting.
  virtual void DiscardPending() = 0;
};

// Raised by ReadKey when no key can ever come: a headless script ran out, or the terminal went away.
struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("input ended") {}
};

}  // namespace mxv
