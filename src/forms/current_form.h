#pragma once
// Making a form the current one, and reading the definitions of its fields.
#include "forms/form_definitions.h"

namespace mxv {

// Makes form 1-7 current: field count, screen-file base name, background and border colour
// (0 and 0). A number outside 1-7 changes nothing.
void SelectScreen(int form);

// The definition of (form, field), protected whenever computed; sets form_state.hidden from "@H".
FieldDef ReadFieldDef(int form, int field);

}  // namespace mxv
