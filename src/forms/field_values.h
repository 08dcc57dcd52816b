#pragma once
// Which form value each field shows, and moving values between fields and the form values.
#include <string>
#include <variant>

namespace mxv {

// The form value a field shows: a text or a number.
using FieldValueRef = std::variant<std::string*, double*>;

// The value shown by (form, field); every field of the seven forms has one.
FieldValueRef FieldValue(int form, int field);

// Reads the field's definition into the current field and its value into field_text: a text
// as it is, a number as NumberToText writes it once rounded to the 15 digits a double holds.
// A number too wide for its input field makes the field protected for this reading.
void GetFieldValue(int form, int field);

// Stores field_text into the field's value: a text as it is, a number as its numeric value.
void PutFieldValue(int form, int field);

}  // namespace mxv
