#pragma once
// The picture and value-type vocabulary of a field definition.
#include <string>

#include "forms/form_definitions.h"

namespace mxv {

// True for the eight picture characters typed into (Y ! L X # 9 N A); any other is a literal.
bool IsInputPictureChar(char picture_char);

// True for the numeric value types I, G, R and B.
bool IsNumericType(char value_type);

// True when the field's flags text holds the code ("@H", "@C" or "@E") anywhere.
bool HasFlag(const FieldDef& field, const std::string& code);

}  // namespace mxv
