#pragma once
// Comma-separated values as spreadsheets write them (RFC 4180).
#include <string>
#include <string_view>
#include <vector>

namespace mxv {

struct CsvRow {
  int number = 0;  // the row as a spreadsheet counts it, the header being row 1
  std::vector<std::string> fields;
};

// Splits text into rows: fields between commas, rows ended by CR LF, LF or CR, a quoted field
// holding commas, line ends and doubled quotes; a leading UTF-8 byte order mark is skipped.
// False, with the row and reason in error, when a quote is out of place or never closed.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

// value as one CSV field: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view value);

// text without the blanks at either end (spreadsheets pad cells that people typed).
std::string_view TrimBlanks(std::string_view text);

}  // namespace mxv
