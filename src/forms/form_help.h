#pragma once
// F1 on a form: the keys that work there and what the field under the cursor is for.
#include "platform/keyboard.h"
#include "ui/help_window.h"

namespace mxv {

// The help of field 1-16 of form 1-7: its purpose, then the form's keys.
HelpText FormHelp(int form, int field);

// Reads a key for the field being edited; F1 shows the field's help instead of being passed on.
Key ReadFormKey();

}  // namespace mxv
