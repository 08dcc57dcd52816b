#pragma once
// The entry and change screens run in-process: a temporary data folder with the three record
// files open, the headless platform with a key script, and the record files read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "records/account_file.h"
#include "records/transaction_file.h"
#include "support/scenario.h"

namespace mxv::test {

class EntryScreensTest : public testing::Test {
 protected:
  EntryScreensTest();
  ~EntryScreensTest() override;

  void Keys(const std::string& script) { headless_.keyboard.Add(script); }
  void AddAccount(const AccountValues& account);
  void AddTransaction(const TransactionValues& transaction);
  // The records as the files hold them now, in key order.
  std::vector<AccountValues> Accounts();
  std::vector<TransactionValues> Transactions();
  std::string StatusFileText() const;
  // The first screen shown while waiting for a key that holds text at (row, col); nullptr
  // when none did.
  const Screen* ShownWith(int row, int col, const std::string& text) const;
  // Every tone sounded, as (hz, ticks).
  const std::vector<std::pair<int, double>>& Tones() const { return headless_.speaker.tones; }

  DataFolder folder_{DataFolder::Start::kEmpty};
  CurrentDirectory in_folder_{folder_.path()};
  HeadlessPlatform headless_;
};

// The text of a screen at (row, col), length characters (code page 437 bytes).
std::string TextAt(const Screen& grid, int row, int col, int length);
// A text field's value without the blanks that pad it.
std::string Trimmed(const std::string& text);

// An account with the given number, name and tax code, both marks "Y", all amounts 0.
AccountValues Account(const std::string& account_no, const std::string& name,
                      const std::string& tax_code = "07");
// A pending transaction of type "C" or "P" for the account.
TransactionValues Pending(const std::string& account_no, const std::string& type, double amount,
                          const std::string& tax_code = "07");

}  // namespace mxv::test
