#pragma once
// Bringing the current field's text into the shape of its picture, and drawing it.
#include <string>

namespace mxv {

// Shapes form_state.field_text to the current field's picture (exactly length characters),
// then DrawField. Text: padded or cut, literals put in place. Numeric: right-aligned integer
// part, the point, the decimals cut (not rounded); 0 shows as "0.00". A protected number
// keeps an integer part wider than its field whole, and its text is longer.
void FormatField();

// True when FormatField can show the number text whole in the current numeric field's own
// positions: its integer part is no wider than the field has room for.
bool NumberFitsField(const std::string& text);

// Unless the field is hidden, writes field_text at the field's place in the field's colours
// and hides the cursor; a text longer than the field ends where the field ends.
void DrawField();

// The text without its trailing blanks.
std::string TrimRight(std::string text);

}  // namespace mxv
