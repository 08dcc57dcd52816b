/*
 * Gives each screen test the same starting state and the helpers it reads results with. The
 * constructor sets the date, the entry defaults and the report flags before it writes the status
 * file and initialises the forms. ShownWith compares through TextAt and returns a pointer into the
 * snapshot list, so it is good only until that list changes.
 */
#include "entry_fixture.h"

#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"

namespace mxv::test {

EntryScreensTest::EntryScreensTest() {
  today = "12-22-2026";
  entry_defaults = EntryDefaults{"12-22-26", "", "Purchases"};
  status_flags.charges_report_printed = "Y";
  status_flags.payments_report_printed = "Y";
  WriteStatusFile();
  InitForms();
}

const Screen* EntryScreensTest::ShownWith(int row, int col, const std::string& text) const {
  for (const Screen& shown : headless_.display.snapshots)
    if (TextAt(shown, row, col, static_cast<int>(text.size())) == text) return &shown;
  return nullptr;
}

std::string TextAt(const Screen& grid, int row, int col, int length) {
  // Columns count from 1, so column 30 starts at offset 29.
  return grid.RowText(row).substr(static_cast<std::size_t>(col - 1),
                                  static_cast<std::size_t>(length));
}

std::string Trimmed(const std::string& text) {
  // For blanks alone npos + 1 wraps to 0, which gives an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TransactionValues Pending(const std::string& account_no, const std::string& type, double amount,
                          const std::string& tax_code) {
  TransactionValues transaction;
  transaction.account_no = account_no;
  transaction.name = "Name of " + account_no;
  transaction.date = "12-01-26";
  transaction.reference = type + "REF";
  transaction.description = type == "C" ? "Purchases" : "Payment";
  transaction.amount = amount;
  transaction.type = type;
  transaction.tax_code = tax_code;
  return transaction;
}

}  // namespace mxv::test
