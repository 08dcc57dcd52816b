#include "entry_fixture.h"

#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "platform/record_engine.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "shell/record_files.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "shell/sub_menu.h"
#include "ui/window_stack.h"

namespace mxv::test {

EntryScreensTest::EntryScreensTest() {
  CreateRecordFile("MXVARACT.DAT", {kAccountRecordLength, false});
  CreateRecordFile("MXVARTRN.DAT", {kTransactionRecordLength, true});
  CreateRecordFile("MXVARPRD.DAT", {kPeriodRecordLength, true});
  headless_.Install();
  screen() = Screen{};
  window_stack = WindowStack{};
  came_from_main_menu = 0;
  action_ran = 0;
  today = "12-22-2026";
  entry_defaults = EntryDefaults{"12-22-26", "", "Purchases"};
  chosen_account_no.clear();
  status_flags = StatusFlags{};
  status_flags.charges_report_printed = "Y";
  status_flags.payments_report_printed = "Y";
  WriteStatusFile();
  InitForms();
  OpenRecordFiles();
}

EntryScreensTest::~EntryScreensTest() {
  CloseRecordFiles();
  platform() = Platform{};
}

void EntryScreensTest::AddAccount(const AccountValues& account) {
  account_file.unpacked = account;
  PackAccount();
  AccountCall(kOpInsert);
  ASSERT_EQ(record_status, 0) << account.account_no;
}

void EntryScreensTest::AddTransaction(const TransactionValues& transaction) {
  transaction_file.unpacked = transaction;
  PackTransaction();
  TransactionCall(kOpInsert);
  ASSERT_EQ(record_status, 0) << transaction.account_no;
}

std::vector<AccountValues> EntryScreensTest::Accounts() {
  std::vector<AccountValues> accounts;
  for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext)) {
    UnpackAccount();
    accounts.push_back(account_file.unpacked);
  }
  return accounts;
}

std::vector<TransactionValues> EntryScreensTest::Transactions() {
  std::vector<TransactionValues> transactions;
  for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext)) {
    UnpackTransaction();
    transactions.push_back(transaction_file.unpacked);
  }
  return transactions;
}

std::string EntryScreensTest::StatusFileText() const {
  return folder_.Read("MXVARSTA.DAT").value_or("<missing>");
}

const Screen* EntryScreensTest::ShownWith(int row, int col, const std::string& text) const {
  for (const Screen& shown : headless_.display.snapshots)
    if (TextAt(shown, row, col, static_cast<int>(text.size())) == text) return &shown;
  return nullptr;
}

std::string TextAt(const Screen& grid, int row, int col, int length) {
  return grid.RowText(row).substr(static_cast<std::size_t>(col - 1),
                                  static_cast<std::size_t>(length));
}

std::string Trimmed(const std::string& text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

AccountValues Account(const std::string& account_no, const std::string& name,
                      const std::string& tax_code) {
  AccountValues account;
  account.account_no = account_no;
  account.name = name;
  account.tax_code = tax_code;
  account.label_flag = "Y";
  account.interest_flag = "Y";
  return account;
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
