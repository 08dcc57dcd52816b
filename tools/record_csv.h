#pragma once
// One field of a record as CSV text, and back, with the checks a value must pass to be stored.
#include <optional>
#include <string>
#include <string_view>

#include "records/record_layout.h"

namespace mxv {

// The field's value as CSV text (before quoting): text with its trailing blanks trimmed and its
// code page 437 characters as UTF-8, flags by the flag rule, amounts as the shortest decimal
// that reads back to the same double.
std::string FieldText(const std::string& record, const FieldLayout& field);

// Stores the CSV text value (UTF-8) into the record's field. Returns the reason when the value
// does not fit the field: too wide, not UTF-8, not a number or more than an amount field shows,
// not Y or N, not C or P, a character that code page 437 lacks or keeps as a control character.
// An empty amount is 0 and an empty flag "Y"; account numbers go in capitals.
std::optional<std::string> StoreFieldText(std::string_view value, const FieldLayout& field,
                                          std::string& record);

// The CSV header line of a layout's fields, and one record's row, each ended by CR LF.
std::string CsvHeaderLine(const RecordLayout& layout);
std::string CsvRecordLine(const std::string& record, const RecordLayout& layout);

// amount as the shortest plain decimal that reads back to the same double ("-330", "0.1").
std::string AmountText(double amount);

}  // namespace mxv
