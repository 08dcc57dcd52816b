#include "forms/message_row.h"

#include <algorithm>

#include "forms/form_state.h"
#include "platform/platform.h"

namespace mxv {

int MessageColumn(int length) {
  const int twice = 81 - length;
  int column = twice / 2;
  // An odd numerator lies halfway between two columns: take the even one.
  if (twice % 2 != 0 && column % 2 != 0) ++column;
  return std::max(column, 1);
}

void ShowMessage(int row, int column, const std::string& text) {
  Screen& s = screen();
  form_state.message_shown = true;
  platform().speaker->Tone(500, 1);
  s.cursor_visible = false;
  s.SetColours(0, 7);
  s.Locate(25, MessageColumn(static_cast<int>(text.size())));
  s.Print(text);
  s.Locate(row, column);
  s.cursor_visible = true;
  platform().keyboard->DiscardPending();
}

void ClearMessageRow() {
  Screen& s = screen();
  s.SetColours(7, form_state.background);
  s.cursor_visible = false;
  s.Locate(25, 1);
  s.Print(BLANK_LINE);
  form_state.message_shown = false;
}

}  // namespace mxv
