/*
 * Runs the program without a terminal: a key script is parsed into a queue, the keyboard serves
 * keys from it, and the screens, tones and print lines are kept for a test to look at. Install
 * points the global platform at this object's own members, so the object must outlive their use.
 * ReadKey flushes the screen to the installed display first, which gives one snapshot per wait for
 * a key.
 */
#include "platform/headless_platform.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/key_names.h"

namespace mxv {

namespace {

const std::unordered_map<std::string, Key>& NamedKeys() {
  static const std::unordered_map<std::string, Key> names = {
      {"Enter", keys::kEnter},       {"Esc", keys::kEsc},           {"Tab", keys::kTab},
      {"BS", keys::kBackspace},      {"ShiftTab", keys::kShiftTab}, {"Up", keys::kUp},
      {"Down", keys::kDown},         {"Left", keys::kLeft},         {"Right", keys::kRight},
      {"Home", keys::kHome},         {"End", keys::kEnd},           {"PgUp", keys::kPgUp},
      {"PgDn", keys::kPgDn},         {"Ins", keys::kIns},           {"Del", keys::kDel},
      {"CtrlLeft", keys::kCtrlLeft}, {"CtrlRight", keys::kCtrlRight},
      {"CtrlHome", keys::kCtrlHome}, {"CtrlEnd", keys::kCtrlEnd},   {"CtrlPgUp", keys::kCtrlPgUp},
      {"CtrlPgDn", keys::kCtrlPgDn}, {"LBrace", "{"},          {"Unknown", keys::kUnknownCharacter},
      {"F1", keys::FunctionKey(1)},  {"F2", keys::FunctionKey(2)},  {"F3", keys::FunctionKey(3)},
      {"F4", keys::FunctionKey(4)},  {"F5", keys::FunctionKey(5)},  {"F6", keys::FunctionKey(6)},
      {"F7", keys::FunctionKey(7)},  {"F8", keys::FunctionKey(8)},  {"F9", keys::FunctionKey(9)},
      {"F10", keys::FunctionKey(10)},
  };
  return names;
}

}  // namespace

std::vector<ScriptedKey> ParseKeyScript(std::string_view script) {
  std::vector<ScriptedKey> out;
  // Set by {ahead} and cleared after one key: in "a{ahead}b{Enter}" only b is typed ahead.
  bool ahead = false;
  for (std::size_t i = 0; i < script.size(); ++i) {
    Key key;
    if (script[i] == '{') {
      std::size_t close = script.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
      std::string name(script.substr(i + 1, close - i - 1));
      i = close;
      if (name == "ahead") {
        ahead = true;
        continue;
      }
      auto found = NamedKeys().find(name);
      if (found == NamedKeys().end()) throw std::invalid_argument("unknown key {" + name + "}");
      key = found->second;
    } else {
      key = Key(1, script[i]);
    }
    out.push_back({key, ahead});
    ahead = false;
  }
  return out;
}

void ScriptKeyboard::Add(std::string_view script) {
  // The whole script is parsed before a key is queued, so a bad one throws with the queue
  // unchanged.
  for (auto& k : ParseKeyScript(script)) keys_.push_back(k);
}

Key ScriptKeyboard::ReadKey() {
  // Flushed before the empty check, so the last screen is captured even when InputEnded follows.
  if (platform().display) platform().display->Flush(screen());
  if (keys_.empty()) throw InputEnded();
  Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

std::optional<Key> ScriptKeyboard::PollKey() {
  // An ordinary key at the front hides the typed-ahead keys behind it until ReadKey takes it.
  if (keys_.empty() || !keys_.front().typed_ahead) return std::nullopt;
  Key key = keys_.front().key;
  keys_.pop_front();
  return key;
}

void ScriptKeyboard::DiscardPending() {
  while (!keys_.empty() && keys_.front().typed_ahead) keys_.pop_front();
}

void CapturedPrinter::PrintLine(std::string_view line) {
  // A line sent before any BeginJob opens a job itself, because back() needs one to exist.
  if (jobs.empty()) jobs.emplace_back();
  jobs.back().emplace_back(line);
}

void HeadlessPlatform::Install() {
  platform() = Platform{&display, &keyboard, &speaker, &printer, &clock};
}

HeadlessPlatform::~HeadlessPlatform() {
  // A different platform installed since then is left in place.
  if (platform().display == &display) platform() = Platform{};
}

std::string ScreenText(const Screen& grid) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += Cp437ToUtf8(grid.RowText(row)) + "\n";
  return text;
}

}  // namespace mxv
