/*
 * Draws a centred window of help text, waits for one key and puts the screen back.
 * ReadKeyOfferingHelp wraps this in a loop, so its callers get the first key that is not F1.
 */
#include "ui/help_window.h"

#include <algorithm>

#include "platform/key_names.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/text_attr.h"
#include "ui/window_kit.h"

namespace mxv {

namespace {

constexpr int kHelpAttr = TextAttr(15, 1);
constexpr int kMaxLines = 18;
constexpr int kMaxWidth = 74;
const std::string kAnyKey = "Press any key to continue.";

}  // namespace

void ShowHelp(const HelpText& help) {
  Screen& s = screen();
  const Screen before = s;
  const int count = std::min<int>(static_cast<int>(help.lines.size()), kMaxLines);
  int widest = static_cast<int>(std::max(kAnyKey.size(), help.title.size() + 8));
  for (int i = 0; i < count; ++i) widest = std::max<int>(widest, static_cast<int>(help.lines[i].size()));
  const int width = std::min(widest + 4, kMaxWidth);
  const int height = count + 4;
  // With three lines, the longest 40 wide, the box is 44 by 7 and starts at row 10, column 19 of
  // an 80 x 25 screen.
  const int top = (kScreenRows - height) / 2 + 1;
  const int left = (kScreenCols - width) / 2 + 1;
  // The corners given here are one less than the row and column numbers that BorderTitle and
  // PutText get.
  DrawWindow(false, left - 1, top - 1, left + width - 2, top + height - 2, kHelpAttr, kHelpAttr, 2,
             0, TextAttr(7, 0), 3, {});
  BorderTitle(2, top, left, height, width, "[ " + help.title + " ]", kHelpAttr);
  const auto attr = static_cast<std::uint8_t>(kHelpAttr);
  for (int i = 0; i < count; ++i)
    s.PutText(top + 1 + i, left + 2, help.lines[i].substr(0, width - 4), attr);
  PutTextCentred(top + height - 2, left, left + width - 1, kAnyKey, TextAttr(14, 1));
  s.cursor_visible = false;
  platform().keyboard->ReadKey();
  s = before;
}

Key ReadKeyOfferingHelp(const std::function<HelpText()>& help) {
  for (;;) {
    Key key = platform().keyboard->ReadKey();
    if (key != keys::kF1) return key;
    ShowHelp(help());
  }
}

}  // namespace mxv
