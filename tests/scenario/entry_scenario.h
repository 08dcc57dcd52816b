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

// On the charge-entry screen, from the account prompt back to it: a charge of the amount for the
// account, every other field as it comes.
inline std::string ChargeOf(const std::string& account_no, const std::string& amount) {
  return account_no + "{Enter}" + amount + "{F10}";
}
// On the payment-entry screen likewise: date, reference and description as they come, then the
// amount.
inline std::string PaymentOf(const std::string& account_no, const std::string& amount) {
  return account_no + "{Enter}{Enter}{Enter}{Enter}" + amount + "{F10}";
}
// From the charges or payments menu: Changes, A100's first transaction of the type, F6 on to
// A200's and past the last (the not-found box, dismissed), then A100's again, waiting in the form.
inline const std::string kChangeWalkFromA100 = "2A100{Enter}{F6}{F6} A100{Enter}";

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

// Where a change form shows a transaction, and the entry screen a save on it leads to.
struct ChangeForm {
  std::string name;  // on row 2
  int account_row, amount_row, amount_col;
  std::string entry_title;  // the 20 cells from row 7, column 30
};

// A run through kChangeWalkFromA100 that saved on the form: it ended well, the form showed the
// transactions in order, the walk past the last one met the not-found box once, and the entry
// screen followed the save.
inline void ExpectChangeWalkThenSave(const RunResult& run, const ChangeForm& form,
                                     const std::vector<std::string>& shown) {
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(TransactionsShown(run, form.name, form.account_row, form.amount_row, form.amount_col),
            shown);
  EXPECT_EQ(ScreensWith(run, 20, " ACCOUNT NOT FOUND! ").size(), 1u);
  EXPECT_EQ(Cells(ScreenAfterLast(run, form.name), 7, 30, 20), form.entry_title);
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

// Expects the record's text fields to hold these values, naming each field that differs.
inline void ExpectFields(const DumpRow& row, const std::map<std::string, std::string>& texts) {
  for (const auto& [field, text] : texts) EXPECT_EQ(row.at(field), text) << field;
}
// Expects the record's amounts to be these numbers, naming each field that differs.
inline void ExpectAmounts(const DumpRow& row, const std::map<std::string, double>& amounts) {
  for (const auto& [field, amount] : amounts) EXPECT_EQ(Amount(row, field), amount) << field;
}

}  // namespace mxv::test
