// A small program on the terminal platform, driven by the terminal tests inside tmux:
//   terminal_demo [ENDED_FILE]
// It draws a double-framed window with a solid shadow straight into the grid, then shows the
// key text of every key it reads, in hex, on row 20 ("KEY n: 0044") and the last eight on
// row 21. "h" hides or shows the cursor, "i" switches it between block and underline; "q" ends the run (status 0). A run that ends through
// InputEnded (hang-up, SIGTERM, end of input) writes "input ended" to ENDED_FILE after the
// terminal is restored and exits with status 3. An unusable terminal or printer setting gives
// a message on standard error and status 1.
#include <deque>
#include <fstream>
#include <iostream>
#include <string>

#include "terminal/terminal_platform.h"

namespace {

constexpr int kEndedStatus = 3;

constexpr int kTop = 5, kLeft = 20, kHeight = 8, kWidth = 40;
constexpr std::uint8_t kWindowAttr = 15 + 16 * 1;  // bright white on blue
constexpr std::uint8_t kShadowAttr = 7;            // light grey on black

std::string Hex(const mxv::Key& key) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : key) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// The window as the kit draws it (double frame, title on the top border, shadow code 3).
void DrawWindow(mxv::Screen& s) {
  const std::string inner(kWidth - 2, ' ');
  s.PutText(kTop, kLeft, "\xC9" + std::string(kWidth - 2, '\xCD') + "\xBB", kWindowAttr);
  for (int row = kTop + 1; row < kTop + kHeight - 1; ++row)
    s.PutText(row, kLeft, "\xBA" + inner + "\xBA", kWindowAttr);
  s.PutText(kTop + kHeight - 1, kLeft, "\xC8" + std::string(kWidth - 2, '\xCD') + "\xBC", kWindowAttr);
  const std::string title = " KEY TEST ";
  s.PutText(kTop, kLeft + kWidth / 2 - static_cast<int>(title.size()) / 2, title, kWindowAttr);
  s.PutText(kTop + 2, kLeft + 2, "Press keys; q ends.", kWindowAttr);
  s.PutText(kTop + 4, kLeft + 2, "RED", 15 + 16 * 4);
  s.PutText(kTop + 4, kLeft + 6, "BROWN", 15 + 16 * 6);
  s.PutText(kTop + 4, kLeft + 12, "BLINK", 0x80 | (14 + 16 * 1));
  for (int row = kTop + 1; row <= kTop + kHeight; ++row)
    s.PutText(row, kLeft - 2, "\xDB\xDB", kShadowAttr);
  s.PutText(kTop + kHeight, kLeft - 2, std::string(kWidth, '\xDB'), kShadowAttr);
}

// Reads keys until "q", showing each one.
void ShowKeys(mxv::Screen& s) {
  std::deque<std::string> recent;
  int count = 0;
  for (;;) {
    mxv::Key key = mxv::platform().keyboard->ReadKey();
    if (key == "q") return;
    if (key == "h") {
      s.cursor_visible = !s.cursor_visible;
      continue;
    }
    if (key == "i") {
      s.cursor_shape = s.cursor_shape == mxv::CursorShape::kBlock ? mxv::CursorShape::kUnderline
                                                                  : mxv::CursorShape::kBlock;
      continue;
    }
    recent.push_back(Hex(key));
    if (recent.size() > 8) recent.pop_front();
    std::string line;
    for (const std::string& k : recent) line += (line.empty() ? "" : " ") + k;
    s.PutText(20, 1, std::string(mxv::kScreenCols, ' '), kShadowAttr);
    s.PutText(21, 1, std::string(mxv::kScreenCols, ' '), kShadowAttr);
    s.PutText(21, 1, line, kShadowAttr);
    s.SetColours(14, 0);
    s.Locate(20, 1);
    s.Print("KEY " + std::to_string(++count) + ": " + Hex(key));
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    mxv::TerminalPlatform terminal;
    terminal.Install();
    mxv::Screen& s = mxv::screen();
    s.SetColours(7, 0);
    s.Clear();
    DrawWindow(s);
    s.Locate(20, 1);
    ShowKeys(s);
    return 0;
  } catch (const mxv::InputEnded&) {
    if (argc > 1) std::ofstream(argv[1]) << "input ended\n";
    return kEndedStatus;
  } catch (const std::exception& failure) {
    std::cerr << "terminal_demo: " << failure.what() << '\n';
    return 1;
  }
}
