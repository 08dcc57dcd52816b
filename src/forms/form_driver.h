#pragma once
// The form engine's entry points for the application.
#include <string>

#include "platform/keyboard.h"

namespace mxv {

// Once at program start, before any form: key table, blank line, initial engine state.
void InitForms();

// Runs form 1-7 with its values freshly loaded; returns the key that ended it (also in
// form_state.last_key): Esc or F8 abandoned, F4 or F6 of a change form left it unchecked (after
// "DISCARD CHANGES?" when something was typed, as for Esc), any other key means every field
// passed.
Key RunForm(int form);

// Runs form 1-7 again with its values as they stand (after a question the caller asked when the
// form ended); returns as RunForm does.
Key ResumeForm(int form);

// A line of text the next RunForm or ResumeForm shows over its screen image, then forgets.
void SetFormNote(int row, int column, const std::string& text, int attr);

}  // namespace mxv
