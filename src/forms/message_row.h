#pragma once
// Row 25, where the forms show their messages.
#include <string>

namespace mxv {

// 79 blanks: clearing row 25 with it never touches the screen's last cell.
inline const std::string BLANK_LINE(79, ' ');

// The column a message of this length starts at: (81 - length) / 2, a half to the even neighbour.
int MessageColumn(int length);

// Beeps (500 Hz, one tick), writes text black on light grey on row 25 at MessageColumn, leaves
// the cursor shown at (row, column), sets message_shown and throws away keys typed ahead.
void ShowMessage(int row, int column, const std::string& text);

// Clears row 25 (colour 7 on the form's background, cursor hidden) and sets message_shown false.
void ClearMessageRow();

}  // namespace mxv
