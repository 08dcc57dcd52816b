#include "forms/form_driver.h"

#include "forms/current_form.h"
#include "forms/field_checks.h"
#include "forms/field_editor.h"
#include "forms/field_format.h"
#include "forms/field_picture.h"
#include "forms/field_values.h"
#include "forms/form_navigation.h"
#include "forms/form_state.h"
#include "forms/form_values.h"
#include "forms/message_row.h"
#include "forms/screen_image.h"
#include "platform/key_names.h"
#include "platform/platform.h"
#include "ui/input_field.h"

namespace mxv {

namespace {

const std::string kValidationPrompt = "Validation error: Esc to abort, any other key to continue.";
const std::string kNextScreenPrompt = " Press any key for next screen ";
const std::string kDiscardQuestion = "DISCARD CHANGES?  Y/N  ";

// Shows a prompt on row 25, waits for a key into last_key and clears the row again.
void PromptForKey(const std::string& prompt, bool hide_cursor) {
  ShowMessage(25, 1, prompt);
  if (hide_cursor) screen().cursor_visible = false;
  form_state.last_key = platform().keyboard->ReadKey();
  ClearMessageRow();
}

// Draws every field and fills the grid; true when at least one field can be entered.
bool DrawFields(int form) {
  FormState& s = form_state;
  bool any_enterable = false;
  for (int i = 1; i <= s.field_count; ++i) {
    GetFieldValue(form, i);
    if (s.field.is_protected) {
      s.field_grid[i] = FieldGridEntry{};
    } else {
      s.field_grid[i] = FieldGridEntry{s.field.row, s.field.column, s.field.length};
      any_enterable = true;
    }
    FormatField();
  }
  return any_enterable;
}

// Checks every field before the form may end. The first field that fails shows its message
// and becomes current; after F10 the user may abandon the form at the "Validation error"
// prompt with Esc, and any other key checks the failing field again.
void AcceptCheck(int form) {
  FormState& s = form_state;
  const int remembered = s.current_field;
  if (s.field_valid) s.current_field = 1;
  for (;;) {
    while (s.field_valid && s.current_field <= s.field_count) {
      GetFieldValue(form, s.current_field);
      if (ValidateField()) ++s.current_field;
    }
    if (s.field_valid) {
      s.current_field = remembered;
      s.exit_requested = true;
      return;
    }
    s.exit_requested = false;
    if (s.last_key != keys::kF10) return;
    ClearMessageRow();
    PromptForKey(kValidationPrompt, false);
    if (s.last_key == keys::kEsc) {
      s.exit_requested = true;  // abandoned
      return;
    }
    s.field_valid = true;  // any other key counts as a pass: the failing field is checked again
  }
}

// Asked on row 25 when Esc or F8 would throw away typing; only "Y" discards it.
bool ConfirmDiscard() {
  Screen& sc = screen();
  ClearMessageRow();
  const int column = MessageColumn(static_cast<int>(kDiscardQuestion.size()) + 1);
  sc.SetColours(0, 7);
  sc.Locate(25, column);
  sc.Print(kDiscardQuestion);
  const bool discard =
      InputField("N", 25, column + static_cast<int>(kDiscardQuestion.size()), 1, kInputUpper) ==
      "Y";
  ClearMessageRow();
  return discard;
}

// Esc and F8, and the form's own leaving keys: the form ends unchecked and nothing is saved.
bool LeavesForm(int form, const Key& key) {
  if (key == keys::kEsc || key == keys::kF8) return true;
  for (int n : FormDefinition(form).leaving_function_keys)
    if (key == keys::FunctionKey(n)) return true;
  return false;
}

void DrawNote() {
  const FormNote& note = form_state.note;
  if (note.row != 0) screen().PutText(note.row, note.column, note.text, static_cast<std::uint8_t>(note.attr));
}

void FormLoop(int form, bool load_values) {
  FormState& s = form_state;
  SelectScreen(form);
  s.current_field = 1;
  s.last_key.clear();
  LoadScreenImage(s.base_name);
  s.spilled_cells.clear();
  if (load_values) {
    LoadFormValues(form);
    s.form_changed = false;
  }
  s.shown_form = form;
  const bool any_enterable = DrawFields(form);
  RecalcTotals(form);
  DrawNote();
  s.note = FormNote{};

  s.exit_requested = false;
  while (!s.exit_requested && any_enterable) {
    EditField(form, s.current_field);
    if (LeavesForm(form, s.last_key)) {
      if (!s.form_changed || ConfirmDiscard()) return;
      s.last_key.clear();  // back to the field, its typing kept
      continue;
    }
    if (ValidateField()) {
      if (HasFlag(s.field, "@C")) RecalcTotals(form);
      NavigateByKey();
    }
    if (s.exit_requested || s.last_key == keys::kF10) AcceptCheck(form);
  }
  if (!any_enterable) PromptForKey(kNextScreenPrompt, true);
}

}  // namespace

void InitForms() {
  // The rest of the set-up (text mode, function-key line) has no counterpart on the
  // platform's screen; the key table and the blank line are constants.
  form_state = FormState{};
  DetectVideo();
}

Key RunForm(int form) {
  form_state.shown_form = 0;
  FormLoop(form, true);
  return form_state.last_key;
}

Key ResumeForm(int form) {
  form_state.shown_form = 0;
  FormLoop(form, false);
  return form_state.last_key;
}

void SetFormNote(int row, int column, const std::string& text, int attr) {
  form_state.note = FormNote{row, column, text, attr};
}

}  // namespace mxv
