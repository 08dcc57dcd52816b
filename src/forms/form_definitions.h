#pragma once
// The seven built-in forms: constant field definitions and their screen-file base names.
#include <string>
#include <vector>

namespace mxv {

struct FieldDef {
  int fg_colour = 0;
  int bg_colour = 0;
  int row = 0;
  int column = 0;
  char value_type = 'S';  // B I G R numeric; S M text; D date
  std::string picture;
  int length = 0;
  std::string flags;  // any of "@H" "@C" "@E"
  bool is_protected = false;
  bool computed = false;
  bool required = false;
};

struct ScreenForm {
  int number = 0;
  std::string base_name;
  int field_count = 0;
  int background = 0;
  int border = 0;
  std::vector<FieldDef> fields;  // fields[0] is field 1
};

// The definition of form 1-7.
const ScreenForm& FormDefinition(int form);

}  // namespace mxv
