#pragma once
// What the entry-screen scenarios share: a company file, screen cells by column, and the
// record files read back through `mxvfile dump`.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace mxv::test {

// A company file, so that the program starts at the main menu.
inline const std::string kEntryCompanyFile = "\"ACME Supply\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// Title, then two accounts entered on the accounts menu (A100 "Smith Hardware" with tax code
// 07, A200 "Jones Lumber"), back at the main menu.
inline const std::string kEntryTwoAccounts =
    "{Enter}31A100{Enter}Smith Hardware{Enter}{Enter}{Enter}{Enter}{Enter}07{F10}"
    "A200{Enter}Jones Lumber{F10}{Esc}4";

// A fresh data folder with the company file, and both transaction reports marked printed.
class EntryScenario : public testing::Test {
 protected:
  EntryScenario() {
    folder_.Write("MXVARCNM.DAT", kEntryCompanyFile);
    folder_.Write("MXVARSTA.DAT", "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");
  }

  DataFolder folder_;
};

// length screen cells of a row from col on (the rows are UTF-8, one code point a cell).
inline std::string Cells(const std::string& screen_text, int row, int col, int length) {
  const std::string line = ScreenRow(screen_text, row);
  std::string cells;
  int cell = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t width = 1;
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead >= 0xF0) width = 4;
    else if (lead >= 0xE0) width = 3;
    else if (lead >= 0xC0) width = 2;
    ++cell;
    if (cell >= col && cell < col + length) cells += line.substr(i, width);
    i += width;
  }
  return cells;
}

// The screens whose row holds the text.
inline std::vector<std::string> ScreensWith(const RunResult& run, int row, const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& s : run.screens)
    if (ScreenRow(s, row).find(text) != std::string::npos) found.push_back(s);
  return found;
}

// The transactions a change form (row 2 naming it) showed, in order, as the account number's
// first four cells and the amount's ten; screens with an amount being typed are passed over.
inline std::vector<std::string> TransactionsShown(const RunResult& run, const std::string& form,
                                             int account_row, int amount_row, int amount_col) {
  std::vector<std::string> shown;
  for (const std::string& s : ScreensWith(run, 2, form)) {
    const std::string amount = Cells(s, amount_row, amount_col, 10);
    if (amount.empty() || amount[0] != ' ') continue;
    const std::string seen = Cells(s, account_row, 29, 4) + amount;
    if (shown.empty() || shown.back() != seen) shown.push_back(seen);
  }
  return shown;
}

// The screen after the last one whose row 2 holds the text ("" when there is none).
inline std::string ScreenAfterLast(const RunResult& run, const std::string& text) {
  for (std::size_t i = run.screens.size(); i-- > 1;)
    if (ScreenRow(run.screens[i - 1], 2).find(text) != std::string::npos) return run.screens[i];
  return "";
}

// One dumped record: field name to value, the value without the blanks that pad it.
using DumpRow = std::map<std::string, std::string>;

// The fields of one CSV line (double quotes around a field, "" inside one).
inline std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// The records of a record file of the folder, in key order.
inline std::vector<DumpRow> DumpRows(const DataFolder& folder, const std::string& name) {
  std::istringstream in(DumpRecordFile(folder, name));
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = CsvFields(line);
  std::vector<DumpRow> rows;
  while (std::getline(in, line)) {
    if (line.empty() || line == "\r") continue;
    const std::vector<std::string> fields = CsvFields(line);
    DumpRow row;
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
      row[header[i]] = fields[i].substr(0, fields[i].find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

// A dumped amount as a number.
inline double Amount(const DumpRow& row, const std::string& field) {
  return std::stod(row.at(field));
}

}  // namespace mxv::test
