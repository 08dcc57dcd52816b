#include "ui/input_field.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/cp437.h"
#include "ui/help_window.h"
#include "ui/prompt_keys.h"

namespace mxv {

namespace {

constexpr unsigned char kBackspaceCode = 8, kEnterCode = 13, kEscCode = 27;
constexpr int kFullFieldHz = 1300;
constexpr double kFullFieldTicks = 0.25;

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The character as kind takes it, or 0 when kind does not accept it.
unsigned char Accepted(unsigned char c, int kind) {
  switch (kind) {
    case kInputNumber: return IsDigit(c) || c == '.' || c == '-' ? c : 0;
    case kInputDigits: return IsDigit(c) ? c : 0;
    case kInputUpper: return UpperCase437(c);
    default: return c;
  }
}

// The prompt's keys, those the screen offers and the purpose it gives.
HelpText PromptHelp() {
  HelpText help{"HELP", {}};
  if (const std::string purpose = CurrentPromptPurpose(); !purpose.empty()) {
    help.lines.push_back(purpose);
    help.lines.emplace_back();
  }
  help.lines.insert(help.lines.end(), {"ENTER      accept the answer (alone: the one shown)",
                                       "BACKSPACE  rub out the last character", "ESC        cancel"});
  for (const std::string& line : OfferedKeyHelp()) help.lines.push_back(line);
  return help;
}

}  // namespace

std::string InputField(const std::string& default_text, int row, int col, int max_length,
                       int kind) {
  Screen& s = screen();
  const std::string blank_field(static_cast<std::size_t>(std::max(max_length, 0)), ' ');
  s.Locate(row, col);
  s.SetColours(0, 7);
  s.Print(default_text.size() < blank_field.size()
              ? default_text + blank_field.substr(default_text.size())
              : default_text);
  s.Locate(row, col);
  s.cursor_visible = true;
  s.SetColours(15, 0);

  std::string buffer;
  std::string result;
  // Blanks the field, all of a longer default, so no tail of it reads as part of the reply.
  const auto clear_field = [&] {
    s.Locate(row, col);
    s.SetColours(0, 7);
    s.Print(std::string(std::max(blank_field.size(), default_text.size()), ' '));
    s.SetColours(15, 0);
    s.Locate(row, col);
  };
  // Any key that is not Backspace, Enter or Esc: typed into the buffer when the kind takes it.
  const auto type = [&](unsigned char c) {
    if (buffer.empty()) clear_field();  // the first key typed clears the default, accepted or not
    if (static_cast<int>(buffer.size()) >= max_length) {
      platform().speaker->Tone(kFullFieldHz, kFullFieldTicks);
      return;
    }
    if (c < 32 || c > 125) return;
    const unsigned char accepted = Accepted(c, kind);
    if (accepted == 0) return;
    buffer += static_cast<char>(accepted);
    s.Locate(row, col + static_cast<int>(buffer.size()) - 1);
    s.Print(std::string_view(&buffer.back(), 1));
  };
  for (;;) {
    const Key key = ReadKeyOfferingHelp(PromptHelp);
    if (key.size() > 1) {  // extended keys: only those a screen offers do anything
      if (const std::optional<std::string> picked = RunPromptKey(key, buffer)) {
        buffer.clear();
        clear_field();
        for (const char c : *picked) type(static_cast<unsigned char>(c));
      }
      continue;
    }
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == kBackspaceCode) {
      if (buffer.empty()) continue;
      buffer.pop_back();
      s.Locate(row, col);
      s.Print(buffer + " ");
      s.Locate(row, col + static_cast<int>(buffer.size()));
      continue;
    }
    if (c == kEnterCode) {
      result = buffer.empty() ? default_text : buffer;
      break;
    }
    if (c == kEscCode) {
      result = "!";
      break;
    }
    type(c);
  }
  s.Locate(row, col + static_cast<int>(buffer.size()));
  s.cursor_visible = false;
  return result;
}

}  // namespace mxv
