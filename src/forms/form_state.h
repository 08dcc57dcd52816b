#pragma once
// The forms engine's one shared state: only one form is ever active.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/form_definitions.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace mxv {

// The colour text screen's video segment, the only display the platform has.
inline constexpr int kColourSegment = 0xB800;
// The grid's row, column and length of a field that cannot be entered.
inline constexpr int kGridProtected = 255;

// Where a field can be entered; 255, 255, 255 for a protected field.
struct FieldGridEntry {
  int row = kGridProtected;
  int column = kGridProtected;
  int length = kGridProtected;
};

// Entries 1 to field_count of the current form (entry 0 unused).
using FieldGrid = std::array<FieldGridEntry, kMaxFormFields + 1>;

// A line the caller asks the next form to show over its screen image.
struct FormNote {
  int row = 0;  // 0: none
  int column = 0;
  std::string text;
  int attr = 0;
};

// Everything the engine keeps between and during forms; it lives for the whole run.
struct FormState {
  // The current form, as SelectScreen set it.
  int current_form = 0;
  int field_count = 0;
  std::string base_name;
  int background = 0;
  int border = 0;

  int current_field = 1;
  FieldDef field;  // the current field's definition, as ReadFieldDef gave it
  bool hidden = false;
  Key last_key;
  std::string field_text;
  int cursor_pos = 1;
  int cursor_col = 1;  // always cursor_pos + field.column - 1
  int exit_pos = 1;
  bool insert_mode = false;
  bool at_end = false;
  bool message_shown = false;
  bool field_valid = true;
  bool exit_requested = false;
  int video_segment = kColourSegment;
  int shown_form = 0;  // the form on the screen; 0 when none
  bool form_changed = false;  // something was typed into a field of the current form
  FormNote note;
  FieldGrid field_grid{};
  // The screen image's cells under a figure drawn wider than its field, nearest first, by the
  // field's row and column; emptied when a form's image is loaded.
  std::map<std::pair<int, int>, std::vector<Cell>> spilled_cells;
};

// The one engine state; InitForms sets it to its start values.
extern FormState form_state;

}  // namespace mxv
