#pragma once
// Comma-separated values as spreadsheets write them (RFC 4180).
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace mxv {

struct CsvRow {
  int number = 0;  // the row as a spreadsheet counts it, the header being row 1
  std::vector<std::string> fields;
};

// Reads rows one at a time from a stream: fields between commas, rows ended by CR LF, LF or CR,
// a quoted field holding commas, line ends and doubled quotes; a leading UTF-8 byte order mark
// is skipped. Only the row being read is held in memory.
class CsvReader {
 public:
  enum Outcome { kRow, kEnd, kBad };
  explicit CsvReader(std::istream& in);
  // The next row into row; kEnd after the last; kBad, with the row and reason in error, when a
  // quote is out of place or never closed.
  Outcome Next(CsvRow& row, std::string& error);

 private:
  // The 20 characters after a quoted field's opening quote, for naming it.
  std::string QuotedStart(std::string seen);

  std::streambuf* in_;
  int next_number_ = 1;
  std::string first_bytes_;  // bytes taken while looking for the byte order mark
};

// value as one CSV field: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view value);

// text without the blanks at either end (spreadsheets pad cells that people typed).
std::string_view TrimBlanks(std::string_view text);

}  // namespace mxv
