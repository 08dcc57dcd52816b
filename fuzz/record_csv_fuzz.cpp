// CSV text through the reader and the load checks of every record file: a row that passes the
// checks dumps to text that loads back to the same record and dumps the same again, and its
// texts dump as they were given (the phone in the account screen's picture).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "csv.h"
#include "record_csv.h"
#include "records/record_layout.h"

namespace {

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void CheckRow(const std::vector<std::string>& values, const mxv::RecordLayout& layout) {
  if (values.size() != layout.fields.size()) return;
  std::string record(layout.record_length, ' ');
  for (std::size_t i = 0; i < values.size(); ++i)
    if (mxv::StoreFieldText(values[i], layout.fields[i], record)) return;
  std::string again(layout.record_length, ' ');
  for (std::size_t i = 0; i < values.size(); ++i) {
    const mxv::FieldLayout& field = layout.fields[i];
    std::string text = mxv::FieldText(record, field);
    if (mxv::StoreFieldText(text, field, again)) std::abort();
    if (mxv::FieldText(again, field) != text) std::abort();
    // The phone goes into the account screen's (XXX)XXX-XXXX; every other text dumps as given.
    if (std::string(field.name) == "phone") {
      if (!text.empty() && (text[0] != '(' || (text.size() > 4 && text[4] != ')') ||
                            (text.size() > 8 && text[8] != '-')))
        std::abort();
    } else if (field.kind == mxv::FieldKind::kText && text != WithoutTrailingBlanks(values[i])) {
      std::abort();
    }
  }
  if (again != record) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  auto layouts = mxv::RecordLayouts();
  const mxv::RecordLayout& layout =
      *layouts[input.ConsumeIntegralInRange<std::size_t>(0, layouts.size() - 1)];
  std::istringstream csv(input.ConsumeRemainingBytesAsString());
  mxv::CsvReader reader(csv);
  mxv::CsvRow row;
  std::string error;
  while (reader.Next(row, error) == mxv::CsvReader::kRow) CheckRow(row.fields, layout);
  return 0;
}
