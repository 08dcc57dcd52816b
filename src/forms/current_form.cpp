/*
 * Copies a form's fixed definition into the shared form_state and reads single field definitions.
 */
#include "forms/current_form.h"

#include "forms/field_picture.h"
#include "forms/form_state.h"

namespace mxv {

void SelectScreen(int form) {
  if (form < 1 || form > kFormCount) return;
  const ScreenForm& definition = FormDefinition(form);
  form_state.current_form = form;
  form_state.field_count = definition.field_count;
  form_state.base_name = definition.base_name;
  form_state.background = definition.background;
  form_state.border = definition.border;
}

FieldDef ReadFieldDef(int form, int field) {
  // Fields count from 1, elements from 0. This is a copy, so the change below leaves the form's
  // definition alone.
  FieldDef def = FormDefinition(form).fields.at(field - 1);
  if (def.computed) def.is_protected = true;
  form_state.hidden = HasFlag(def, "@H");
  return def;
}

}  // namespace mxv
