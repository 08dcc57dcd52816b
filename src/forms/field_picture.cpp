/*
 * Answers yes-or-no questions about a field definition by searching short strings.
 */
#include "forms/field_picture.h"

#include <string_view>

namespace mxv {

bool IsInputPictureChar(char picture_char) {
  // Matching is case-sensitive, so a lowercase x counts as a literal.
  return std::string_view("Y!LX#9NA").find(picture_char) != std::string_view::npos;
}

bool IsNumericType(char value_type) {
  return std::string_view("IGRB").find(value_type) != std::string_view::npos;
}

bool HasFlag(const FieldDef& field, const std::string& code) {
  return field.flags.find(code) != std::string::npos;
}

}  // namespace mxv
