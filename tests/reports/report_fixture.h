#pragma once
// A temporary data folder with the three record files open, the headless platform and the
// settings the report headings use; expected printouts are read from tests/reports/expected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "records/account_file.h"
#include "records/transaction_file.h"
#include "support/scenario.h"

namespace mxv::test {

class ReportFilesTest : public testing::Test {
 protected:
  ReportFilesTest();
  ~ReportFilesTest() override;

  // Inserts the account or the pending transaction.
  void AddAccount(const AccountValues& account);
  void AddTransaction(const TransactionValues& transaction);
  // MXVARSTA.DAT as it is now.
  std::string StatusFileText() const;
  // The one print job there must be.
  const std::vector<std::string>& OnlyJob() const;

  DataFolder folder_{DataFolder::Start::kEmpty};
  CurrentDirectory in_folder_{folder_.path()};
  HeadlessPlatform headless_;
};

// The lines of an expected printout (CR LF ended).
std::vector<std::string> ExpectedLines(const std::string& name);
// Compares a print job with an expected printout line by line, naming the first lines that differ.
void ExpectPrintout(const std::vector<std::string>& job, const std::string& name);

}  // namespace mxv::test
