#pragma once
// Records packed and unpacked by their field table, and single fields of a record buffer read
// and written by the member of the unpacked record they belong to.
#include <string>
#include <string_view>

#include "records/record_fields.h"
#include "records/record_tables.h"

namespace mxv {

// Every field of buffer into values: amounts decoded, flags by the flag rule, text as stored.
template <class Values>
void UnpackRecord(const std::string& buffer, Values& values) {
  for (const RecordField<Values>& field : TableFor<Values>::table.fields) {
    const FieldLayout& f = field.layout;
    if (field.amount != nullptr)
      values.*field.amount = ReadDouble(buffer, f.offset);
    else if (field.text != nullptr)
      values.*field.text = f.kind == FieldKind::kFlag ? ReadFlag(buffer, f.offset)
                                                      : ReadText(buffer, f.offset, f.width);
  }
}

// The value of source, a field of From, stored into the field at of the buffer.
template <class From>
void StoreField(std::string& buffer, const FieldLayout& at, const RecordField<From>& source,
                const From& values) {
  if (source.amount != nullptr)
    WriteDouble(buffer, at.offset, values.*source.amount);
  else if (source.text != nullptr)
    WriteText(buffer, at.offset, at.width, values.*source.text);
}

// Every field of values into buffer: text padded or cut, amounts encoded, flags as they are;
// reserved bytes untouched.
template <class Values>
void PackRecord(const Values& values, std::string& buffer) {
  for (const RecordField<Values>& field : TableFor<Values>::table.fields)
    StoreField(buffer, field.layout, field, values);
}

// The place in the table of Values of the field named name; -1 when it has none.
template <class Values>
constexpr int FieldNamed(std::string_view name) {
  const auto fields = TableFor<Values>::table.fields;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].layout.kind != FieldKind::kReserved && name == fields[i].layout.name)
      return static_cast<int>(i);
  return -1;
}

// Whether every value field of To has a field of From by the same name and of the same kind.
template <class To, class From>
constexpr bool FillsEveryFieldOf() {
  for (const RecordField<To>& field : TableFor<To>::table.fields) {
    if (field.layout.kind == FieldKind::kReserved) continue;
    const int source = FieldNamed<From>(field.layout.name);
    if (source < 0 || TableFor<From>::table.fields[source].layout.kind != field.layout.kind)
      return false;
  }
  return true;
}

// Fills buffer, a record of To, from the fields of values that have the same names; reserved
// bytes untouched.
template <class To, class From>
void PackRecordFrom(const From& values, std::string& buffer) {
  static_assert(FillsEveryFieldOf<To, From>());
  for (const RecordField<To>& field : TableFor<To>::table.fields)
    if (const int source = FieldNamed<From>(field.layout.name); source >= 0)
      StoreField(buffer, field.layout, TableFor<From>::table.fields[source], values);
}

// The stored characters of a text field (a flag's raw byte too), trailing blanks included.
template <class Values>
std::string ReadField(const std::string& buffer, std::string Values::*member) {
  const FieldLayout& field = FieldOf(member);
  return ReadText(buffer, field.offset, field.width);
}

template <class Values>
double ReadField(const std::string& buffer, double Values::*member) {
  return ReadDouble(buffer, FieldOf(member).offset);
}

// Writes one field, leaving the rest of the record as it is.
template <class Values>
void WriteField(std::string& buffer, std::string Values::*member, const std::string& text) {
  const FieldLayout& field = FieldOf(member);
  WriteText(buffer, field.offset, field.width, text);
}

template <class Values>
void WriteField(std::string& buffer, double Values::*member, double amount) {
  WriteDouble(buffer, FieldOf(member).offset, amount);
}

}  // namespace mxv
