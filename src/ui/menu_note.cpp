/*
 * Keeps a single pending note: ShowMenuNote draws it once and empties it, and note_shown tells
 * ClearMenuNote whether there is a row to blank.
 */
#include "ui/menu_note.h"

#include "platform/screen.h"
#include "ui/text_attr.h"

namespace mxv {

namespace {

std::string left_note;
bool note_shown = false;

}  // namespace

void LeaveMenuNote(const std::string& text) { left_note = text; }

void ShowMenuNote() {
  if (left_note.empty()) return;
  // The row's last column stays unused; with 80 columns a 10-character note starts at (81 - 10) /
  // 2 = 35.
  const std::string text = left_note.substr(0, kScreenCols - 1);
  screen().PutText(kScreenRows, (kScreenCols + 1 - static_cast<int>(text.size())) / 2, text,
                   TextAttr(0, 7));
  left_note.clear();
  note_shown = true;
}

void ClearMenuNote() {
  if (!note_shown) return;
  screen().PutText(kScreenRows, 1, std::string(kScreenCols - 1, ' '), TextAttr(7, 0));
  note_shown = false;
}

}  // namespace mxv
