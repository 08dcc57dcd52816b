#pragma once
// Editing one field of the current form in place, position by position under its picture.

namespace mxv {

// Edits (form, field) until a key asks to leave it; stores the text into the field's value.
// On return form_state.last_key holds the ending key and exit_pos the cursor position. A
// protected field is formatted, stored and passed at once, keeping last_key. A number whose
// text was left unchanged keeps its value exactly.
void EditField(int form, int field);

}  // namespace mxv
