#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <set>

#include "commands.h"
#include "csv.h"
#include "key_ordered_records.h"
#include "platform/io_failure.h"
#include "record_csv.h"
#include "records/record_manager.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kLoadHelp =
    "usage: mxvfile load FILE CSV\n"
    "Adds the rows of the CSV file to the record file FILE, all in one batch. The first row\n"
    "names the columns: every field name that 'mxvfile dump FILE' prints, in any order. Every\n"
    "row is checked before anything is written: text must be UTF-8 and fit its field in code\n"
    "page 437 (dates too: any text that fits loads, as older books hold dates the entry screens,\n"
    "which take only real dates MM-DD-YY, would refuse), without control characters or the glyphs\n"
    "code page 437 keeps for them; amounts are decimal numbers of whole cents (no third\n"
    "decimal), at most 99999999.99 either way (empty is 0), flags Y or N (empty is Y), types C\n"
    "or P. Account numbers are stored in capitals, as the screens take them (no accented\n"
    "letters); in the account file they must be new and not repeated (a blank one too). A\n"
    "phone is put into the account screen's (XXX)XXX-XXXX: ten characters written any way\n"
    "(217.555.0100) become (217)555-0100, seven become (   )555-0100, any other is refused.\n"
    "When any row is bad nothing is loaded, and the bad rows are named with their reasons (the\n"
    "first 1000 problems, then how many more there are). A\n"
    "spreadsheet's CSV (UTF-8 with or without a byte order mark, CR LF or LF line ends, quoted\n"
    "fields) loads as it is; convert a code page 437 export first with\n"
    "iconv -f CP437 -t UTF-8, and a UTF-16 one (\"Unicode text\") with iconv -f UTF-16 -t UTF-8.\n";

namespace {

// A problem with one row of the CSV, the row first so that problems can be put in row order.
struct RowError {
  int row = 0;
  std::string text;
};

bool EarlierRow(const RowError& a, const RowError& b) { return a.row < b.row; }

// The problems of the earliest rows, in row order, and how many there are in all: a file of a
// million bad rows (loaded twice, or with dates of the wrong length) is named in bounded output
// and memory.
class RowErrors {
 public:
  static constexpr std::size_t kShown = 1000;
  // Adds a problem after those of its row and earlier rows.
  void Add(RowError error) {
    ++total_;
    const auto at = std::upper_bound(shown_.begin(), shown_.end(), error, EarlierRow);
    if (shown_.size() == kShown && at == shown_.end()) return;
    shown_.insert(at, std::move(error));
    if (shown_.size() > kShown) shown_.pop_back();
  }
  // Leaves only the problem given.
  void Only(RowError error) {
    shown_.assign(1, std::move(error));
    total_ = 1;
  }
  bool empty() const { return total_ == 0; }
  const std::vector<RowError>& shown() const { return shown_; }
  std::size_t unshown() const { return total_ - shown_.size(); }

 private:
  std::vector<RowError> shown_;
  std::size_t total_ = 0;
};

std::string At(int row) { return "row " + std::to_string(row) + ": "; }

// The field each column fills, in column order; problems go to errors.
std::vector<const FieldLayout*> Columns(const CsvRow& header, const RecordLayout& layout,
                                        RowErrors& errors) {
  std::vector<const FieldLayout*> columns;
  std::set<std::string> seen;
  for (const std::string& cell : header.fields) {
    std::string name(TrimBlanks(cell));
    const FieldLayout* field = nullptr;
    for (const FieldLayout& candidate : layout.fields)
      if (name == candidate.name) field = &candidate;
    if (field == nullptr)
      errors.Add({1, At(1) + "unknown column \"" + name + "\""});
    else if (!seen.insert(name).second)
      errors.Add({1, At(1) + "column \"" + name + "\" appears twice"});
    columns.push_back(field);
  }
  for (const FieldLayout& field : layout.fields)
    if (!seen.contains(field.name)) errors.Add({1, At(1) + "no column \"" + std::string(field.name) + "\""});
  return columns;
}

bool IsBlankRow(const CsvRow& row) {
  for (const std::string& field : row.fields)
    if (!TrimBlanks(field).empty()) return false;
  return true;
}

// Reads the CSV a row at a time and checks each row's fields: the records of the good rows go
// to records, the problems (in row order) to errors. False when the rows could not be read: a
// header that does not name the fields, or a CSV that cannot be split into rows (that one
// problem alone).
bool CheckRows(std::istream& csv, const RecordLayout& layout, KeyOrderedRecords& records,
               RowErrors& errors) {
  CsvReader reader(csv);
  CsvRow row;
  std::string error;
  CsvReader::Outcome outcome = reader.Next(row, error);
  if (outcome == CsvReader::kEnd) errors.Add({1, At(1) + "no header row naming the columns"});
  if (outcome == CsvReader::kBad) errors.Add({1, error});
  if (outcome != CsvReader::kRow) return false;
  // A spreadsheet's "Unicode text" (UTF-16) would otherwise be named column by column, its
  // zero bytes and all.
  const std::string_view first = row.fields.front();
  if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF")) {
    errors.Add(
        {1, At(1) + "the CSV is UTF-16, not UTF-8: convert it first with iconv -f UTF-16 -t UTF-8"});
    return false;
  }
  const std::vector<const FieldLayout*> columns = Columns(row, layout, errors);
  if (!errors.empty()) return false;
  std::string record;
  while ((outcome = reader.Next(row, error)) == CsvReader::kRow) {
    if (IsBlankRow(row)) continue;
    if (row.fields.size() != columns.size()) {
      errors.Add({row.number, At(row.number) + std::to_string(row.fields.size()) +
                                        " fields where the header has " + std::to_string(columns.size())});
      continue;
    }
    record.assign(layout.record_length, ' ');
    bool good = true;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (auto reason = StoreFieldText(row.fields[c], *columns[c], record)) {
        errors.Add({row.number, At(row.number) + columns[c]->name + " " + *reason});
        good = false;
      }
    }
    if (good) records.Add(row.number, record);
  }
  if (outcome != CsvReader::kBad) return true;
  errors.Only({row.number, error});
  return false;
}

// For a file whose keys may not repeat: adds the rows whose account number is in an earlier row
// or in the file already. Walks the records in key order, so a repeat follows the row it repeats.
void AddKeyErrors(KeyOrderedRecords& records, ToolRecordFile& file, RowErrors& errors) {
  const FieldLayout& key_field = file.layout->fields.front();
  std::string last_key;
  bool first = true;
  records.ForEach([&](int row, std::string_view record) {
    const std::string_view key = record.substr(0, key_field.width);
    auto shown = [&] {
      return At(row) + "account_no \"" + std::string(TrimBlanks(FieldText(std::string(record), key_field))) + "\"";
    };
    if (!first && key == last_key) {
      errors.Add({row, shown() + " is in an earlier row too"});
    } else {
      file.key.assign(key);
      if (CallToolRecordFile(file, kOpGetEqual) == 0) errors.Add({row, shown() + " is in " + file.path + " already"});
    }
    last_key.assign(key);
    first = false;
    return true;
  });
}

}  // namespace

int RunLoad(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::cerr << kLoadHelp;
    return kUsageError;
  }
  const std::string& csv_path = args[1];
  std::ifstream csv(csv_path, std::ios::binary);
  if (!csv) RaiseErrno(errno, "reading " + csv_path);
  ToolRecordFile file;  // closed however the load ends; an unfinished batch ends uncommitted
  if (!OpenToolRecordFile(args[0], file)) return 1;
  const RecordLayout& layout = *file.layout;
  // Every row is checked before anything is written; the records wait, in key order, on
  // temporary files when there are many, so memory stays flat whatever the CSV's length.
  KeyOrderedRecords records(layout.record_length, layout.fields.front().width);
  RowErrors errors;
  bool rows_read = false;
  try {
    rows_read = CheckRows(csv, layout, records, errors);
  } catch (const std::ios_base::failure& failure) {
    // The stream names neither the file nor what it was doing (a folder given as the CSV).
    RaiseErrno(failure.code().value(), "reading " + csv_path);
  }
  if (rows_read && !layout.duplicates) AddKeyErrors(records, file, errors);
  if (!errors.empty()) {
    for (const RowError& error : errors.shown()) std::cerr << "mxvfile: " << csv_path << ": " << error.text << "\n";
    if (errors.unshown() > 0)
      std::cerr << "mxvfile: " << csv_path << ": " << errors.unshown() << " more problems not shown\n";
    std::cerr << "mxvfile: nothing was loaded\n";
    return 1;
  }
  if (CallToolRecordFile(file, kOpBeginTransaction) != 0) {
    std::cerr << "mxvfile: " << file.path << ": no batch could be started; nothing was loaded\n";
    return 1;
  }
  // In key order, each insert lands next to the last, which keeps the store's pages in cache.
  bool refused = false;
  records.ForEach([&](int, std::string_view record) {
    file.record.assign(record);
    refused = CallToolRecordFile(file, kOpInsert) != 0;
    return !refused;
  });
  if (refused) {
    std::cerr << "mxvfile: " << file.path << ": a record was refused; nothing was loaded\n";
    return 1;
  }
  if (CallToolRecordFile(file, kOpEndTransaction) != 0) {
    std::cerr << "mxvfile: " << file.path << ": the batch did not end; nothing was loaded\n";
    return 1;
  }
  std::cout << records.size() << " records loaded into " << file.path << "\n";
  return 0;
}

}  // namespace mxv
