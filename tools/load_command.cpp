#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "commands.h"
#include "csv.h"
#include "record_csv.h"
#include "records/record_manager.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kLoadHelp =
    "usage: mxvfile load FILE CSV\n"
    "Adds the rows of the CSV file to the record file FILE, all in one batch. The first row\n"
    "names the columns: every field name that 'mxvfile dump FILE' prints, in any order.\n"
    "Every row is checked before anything is written: text must fit its field in code page\n"
    "437 (dates too, as the screens take them), amounts are decimal numbers (empty is 0),\n"
    "flags Y or N (empty is Y), types C or P. Account numbers are stored in capitals, as the\n"
    "screens take them; in the account file they must be new and not repeated. When any row\n"
    "is bad nothing is loaded, and each bad row is named with its reason. A spreadsheet's CSV (UTF-8 with or without a byte order mark, CR LF or LF line\n"
    "ends, quoted fields) loads as it is.\n";

namespace {

// The field each column fills, in column order; problems go to errors.
std::vector<const FieldLayout*> Columns(const CsvRow& header, const RecordLayout& layout,
                                        std::vector<std::string>& errors) {
  std::vector<const FieldLayout*> columns;
  std::set<std::string> seen;
  for (const std::string& cell : header.fields) {
    std::string name(TrimBlanks(cell));
    const FieldLayout* field = nullptr;
    for (const FieldLayout& candidate : layout.fields)
      if (name == candidate.name) field = &candidate;
    if (field == nullptr)
      errors.push_back("row 1: unknown column \"" + name + "\"");
    else if (!seen.insert(name).second)
      errors.push_back("row 1: column \"" + name + "\" appears twice");
    columns.push_back(field);
  }
  for (const FieldLayout& field : layout.fields)
    if (!seen.contains(field.name)) errors.push_back("row 1: no column \"" + std::string(field.name) + "\"");
  return columns;
}

bool IsBlankRow(const CsvRow& row) {
  for (const std::string& field : row.fields)
    if (!TrimBlanks(field).empty()) return false;
  return true;
}

// The records the CSV text holds, each checked; a problem with any row goes to errors.
std::vector<std::string> CheckedRecords(std::string_view text, ToolRecordFile& file,
                                        std::vector<std::string>& errors) {
  std::vector<CsvRow> rows;
  std::string error;
  if (!ParseCsv(text, rows, error)) {
    errors.push_back(error);
    return {};
  }
  if (rows.empty()) {
    errors.push_back("row 1: no header row naming the columns");
    return {};
  }
  const RecordLayout& layout = *file.layout;
  std::vector<const FieldLayout*> columns = Columns(rows.front(), layout, errors);
  if (!errors.empty()) return {};
  std::vector<std::string> records;
  std::set<std::string> keys;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    const std::string at = "row " + std::to_string(row.number) + ": ";
    if (IsBlankRow(row)) continue;
    if (row.fields.size() != columns.size()) {
      errors.push_back(at + std::to_string(row.fields.size()) + " fields where the header has " +
                       std::to_string(columns.size()));
      continue;
    }
    std::string record(layout.record_length, ' ');
    bool good = true;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (auto reason = StoreFieldText(row.fields[c], *columns[c], record)) {
        errors.push_back(at + columns[c]->name + " " + *reason);
        good = false;
      }
    }
    if (!good) continue;
    std::string key = record.substr(0, 12);
    std::string shown =
        "account_no \"" + std::string(TrimBlanks(FieldText(record, layout.fields.front()))) + "\"";
    if (TrimBlanks(key).empty()) {
      errors.push_back(at + "account_no is empty");
      continue;
    }
    if (!layout.duplicates) {
      file.key = key;
      if (!keys.insert(key).second) {
        errors.push_back(at + shown + " is in an earlier row too");
        continue;
      }
      if (CallToolRecordFile(file, kOpGetEqual) == 0) {
        errors.push_back(at + shown + " is in " + file.path + " already");
        continue;
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

int RunLoad(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::cerr << kLoadHelp;
    return 2;
  }
  const std::string& csv_path = args[1];
  std::ifstream csv(csv_path, std::ios::binary);
  std::stringstream text;
  text << csv.rdbuf();
  if (!csv) {
    std::cerr << "mxvfile: " << csv_path << ": cannot be read\n";
    return 1;
  }
  ToolRecordFile file;
  if (!OpenToolRecordFile(args[0], file)) return 1;
  std::vector<std::string> errors;
  std::vector<std::string> records = CheckedRecords(text.str(), file, errors);
  if (!errors.empty()) {
    CloseToolRecordFile(file);
    for (const std::string& error : errors) std::cerr << "mxvfile: " << csv_path << ": " << error << "\n";
    std::cerr << "mxvfile: nothing was loaded\n";
    return 1;
  }
  if (CallToolRecordFile(file, kOpBeginTransaction) != 0) {
    CloseToolRecordFile(file);
    std::cerr << "mxvfile: " << file.path << ": no batch could be started; nothing was loaded\n";
    return 1;
  }
  for (const std::string& record : records) {
    file.record = record;
    if (CallToolRecordFile(file, kOpInsert) != 0) {
      CloseToolRecordFile(file);  // the batch ends uncommitted
      std::cerr << "mxvfile: " << file.path << ": a record was refused; nothing was loaded\n";
      return 1;
    }
  }
  int status = CallToolRecordFile(file, kOpEndTransaction);
  CloseToolRecordFile(file);
  if (status != 0) {
    std::cerr << "mxvfile: " << file.path << ": the batch did not end; nothing was loaded\n";
    return 1;
  }
  std::cout << records.size() << " records loaded into " << file.path << "\n";
  return 0;
}

}  // namespace mxv
