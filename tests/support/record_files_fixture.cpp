/*
 * Sets up the three record files for a test and moves records between plain value structs and the
 * files. Transfers go through the program's own shared buffers: a write fills the unpacked part,
 * packs it and issues an insert, while a read issues a get call and unpacks what came back. The
 * outcome is left in record_status, which has to be looked at before another call replaces it.
 */
#include "support/record_files_fixture.h"

#include "store/record_engine.h"
#include "records/record_manager.h"
#include "shell/record_files.h"

namespace mxv::test {

void CreateRecordFiles() {
  CreateRecordFile("MXVARACT.DAT", {kAccountRecordLength, false});
  CreateRecordFile("MXVARTRN.DAT", {kTransactionRecordLength, true});
  CreateRecordFile("MXVARPRD.DAT", {kPeriodRecordLength, true});
}

RecordFilesTest::RecordFilesTest(void (*reset_state)()) {
  // The files are created by bare name and still land in the temporary folder, because folder_ and
  // in_folder_ are constructed before this body runs.
  reset_state();
  CreateRecordFiles();
  headless_.Install();
  OpenRecordFiles();
}

RecordFilesTest::~RecordFilesTest() {
  // This body runs before the members are destroyed, so the files are closed while their folder
  // still exists and platform() is reset while headless_ is still alive.
  CloseRecordFiles();
  platform() = Platform{};
}

void RecordFilesTest::AddAccount(const AccountValues& account) {
  account_file.unpacked = account;
  PackAccount();
  AccountCall(kOpInsert);
  // A failed ASSERT_EQ returns from this helper only; the calling test runs on unless it checks
  // for the failure itself.
  ASSERT_EQ(record_status, 0) << account.account_no;
}

void RecordFilesTest::AddTransaction(const TransactionValues& transaction) {
  transaction_file.unpacked = transaction;
  PackTransaction();
  TransactionCall(kOpInsert);
  ASSERT_EQ(record_status, 0) << transaction.account_no;
}

std::vector<AccountValues> RecordFilesTest::Accounts() {
  std::vector<AccountValues> accounts;
  // Any nonzero status ends the walk, so a first call that finds nothing gives an empty vector.
  // Reading replaces whatever the test had left in account_file.unpacked.
  for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext)) {
    UnpackAccount();
    accounts.push_back(account_file.unpacked);
  }
  return accounts;
}

std::vector<TransactionValues> RecordFilesTest::Transactions() {
  std::vector<TransactionValues> transactions;
  for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext)) {
    UnpackTransaction();
    transactions.push_back(transaction_file.unpacked);
  }
  return transactions;
}

std::vector<PeriodValues> RecordFilesTest::PeriodRecords() {
  std::vector<PeriodValues> records;
  for (PeriodCall(kOpGetFirst); record_status == 0; PeriodCall(kOpGetNext)) {
    UnpackPeriod();
    records.push_back(period_file.unpacked);
  }
  return records;
}

std::string RecordFilesTest::StatusFileText() const {
  return folder_.Read("MXVARSTA.DAT").value_or("<missing>");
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

}  // namespace mxv::test
