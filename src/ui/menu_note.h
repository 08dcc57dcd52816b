#pragma once
// A message left for the next menu's message row, such as what a printed report came to: the
// screen the action leaves is cleared before the menu comes back, so the menu shows it.
#include <string>

namespace mxv {

// Leaves text for the next menu; a later note replaces it.
void LeaveMenuNote(const std::string& text);
// Shows the note left, if any, on row 25 (black on light grey, centred) and forgets it.
void ShowMenuNote();
// Blanks row 25 again when a note is on it.
void ClearMenuNote();

}  // namespace mxv
