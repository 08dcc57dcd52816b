#pragma once
// The seven built-in forms: constant field definitions and their screen-file base names.
#include <string>
#include <vector>

namespace mxv {

// Forms are numbered 1 to kFormCount; none has more than kMaxFormFields fields.
inline constexpr int kFormCount = 7;
inline constexpr int kMaxFormFields = 16;

// One field of a form: where it stands, what it holds, what may be typed into it.
struct FieldDef {
  int fg_colour = 0;
  int bg_colour = 0;
  int row = 0;
  int column = 0;
  char value_type = 'S';  // B I G R numeric; S M text; D date
  std::string picture;
  int length = 0;
  std::string flags;  // any of "@H" "@C" "@E", and "@D" for a calendar date MM-DD-YY
  bool is_protected = false;
  bool computed = false;
  bool required = false;
};

// A form: its screen file's base name and its fields in order.
struct ScreenForm {
  int number = 0;
  std::string base_name;
  int field_count = 0;
  int background = 0;
  int border = 0;
  std::vector<FieldDef> fields;  // fields[0] is field 1
  // Besides Esc and F8, the function keys of the key line that leave the form unchecked, for
  // the caller to act on (F4 deletes, F6 goes to the next record); F10 saves on every form.
  std::vector<int> leaving_function_keys;
};

// The definition of form 1-7 (std::out_of_range for any other number).
const ScreenForm& FormDefinition(int form);

}  // namespace mxv
