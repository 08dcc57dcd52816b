#pragma once
// In-process tests on the three record files: a temporary data folder holding them, open, with
// the headless platform installed, and records put in and read back. Needs the record store and
// the shell's opening of the files, so only the test folders of those layers and above use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/transaction_file.h"
#include "shell/shell_state.h"
#include "support/scenario.h"

namespace mxv::test {

// Creates the three empty record files in the current directory.
void CreateRecordFiles();

// The empty data folder as the current directory with the three record files in it, open, and
// the headless platform installed, after the program-wide state has been reset (reset_state:
// the reset of the tests' layer); the files are closed and the platform taken away at the end.
class RecordFilesTest : public testing::Test {
 protected:
  explicit RecordFilesTest(void (*reset_state)() = ResetShellState);
  ~RecordFilesTest() override;

  // Inserts the account or the pending transaction; a refused insert fails the test.
  void AddAccount(const AccountValues& account);
  void AddTransaction(const TransactionValues& transaction);
  // The records as the files hold them now, in key order.
  std::vector<AccountValues> Accounts();
  std::vector<TransactionValues> Transactions();
  std::vector<PeriodValues> PeriodRecords();
  // MXVARSTA.DAT as it is now ("<missing>" when there is none).
  std::string StatusFileText() const;

  DataFolder folder_{DataFolder::Start::kEmpty};
  CurrentDirectory in_folder_{folder_.path()};
  HeadlessPlatform headless_;
};

// An account with the given number, name and tax code, both marks "Y", all amounts 0.
AccountValues Account(const std::string& account_no, const std::string& name,
                      const std::string& tax_code = "07");

}  // namespace mxv::test
