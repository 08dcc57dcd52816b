// Posting and interest charges through the menus of the whole program, and what a failing disk
// in the middle of a run leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_scenario.h"
#include "posting_folder.h"
#include "support/scenario.h"
#include "support/test_database.h"

namespace mxv::test {
namespace {

const std::string kGuardQuestion = "Final report not printed!  Continue anyway?  Y/N  ";

// Posting through the menus, on each record engine.
class PostingMenusOnEngine : public ::testing::TestWithParam<Engine> {
 protected:
  EngineChoice engine{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Engines, PostingMenusOnEngine,
                         ::testing::Values(Engine::kSqlite, Engine::kPostgres),
                         [](const auto& engine) { return EngineName(engine.param); });

TEST_P(PostingMenusOnEngine, ProcessChargesAndProcessPaymentsPostFromTheirMenus) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("A100", 100, 30, 40)},
             {PendingRecord("A100", "C", 100.00, 5.00, 2.50), PendingRecord("A100", "P", 150),
              PendingRecord("GONE", "P", 20)},
             StatusLine("Y", "Y"));

  // Title, charges menu, Process Charges and its total, main menu; payments menu, Process
  // Payments and its total, main menu; exit.
  RunResult run = RunProgram(folder, "{Enter}15 624 56");

  EXPECT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_FALSE(AnyScreenContains(run, kGuardQuestion));
  const FolderTotals after = ReadTotals(folder);
  EXPECT_EQ(after.period_charges, 107.50);
  EXPECT_EQ(after.period_payments, 150);
  EXPECT_EQ(after.aged, 20);    // 100/30/40 less 150
  EXPECT_EQ(after.periods, 3);  // the payment of the missing account too
  EXPECT_EQ(after.pending_charges + after.pending_payments, 0);
}

// The guard question's box is gone before the progress box is drawn where it stood.
TEST(PostingMenus, TheProgressBoxStandsAloneAfterTheGuardQuestion) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("A100", 0, 0, 0)},
             {PendingRecord("A100", "C", 10), PendingRecord("A100", "P", 5)}, StatusLine("N", "N"));

  // Process Charges, yes, its total; main menu; Process Payments the same; main menu, exit.
  RunResult run = RunProgram(folder, "{Enter}15Y{Enter} 624Y{Enter} 56");

  EXPECT_EQ(run.exit_status, 0) << run.error_output;
  int totals = 0;
  for (const std::string& screen_text : run.screens) {
    if (screen_text.find("TOTAL 10.00") == std::string::npos &&
        screen_text.find("TOTAL 5.00") == std::string::npos)
      continue;
    ++totals;
    // The progress box ends at column 66; the question's ended at 67.
    for (int row = 11; row <= 15; ++row) EXPECT_EQ(Cells(screen_text, row, 67, 1), " ") << row;
  }
  EXPECT_EQ(totals, 2);
}

TEST_P(PostingMenusOnEngine, AfterInterestChargesProcessChargesAsksForTheReport) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("A250", 0, 0, 250)}, {}, StatusLine("Y", "Y"));

  // Charges menu, Interest Charges: yes, the stored rate, today, its total; Process Charges:
  // "N"; main menu, exit.
  RunResult run = RunProgram(folder, "{Enter}13Y{Enter}{Enter}{Enter} 5N{Enter}66");

  EXPECT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_TRUE(AnyScreenContains(run, kGuardQuestion));
  EXPECT_EQ(ReadSettings(folder, "MXVARSTA.DAT"), StatusLine("N", "Y"));
  const FolderTotals after = ReadTotals(folder);
  EXPECT_EQ(after.pending_charges, 1);
  EXPECT_EQ(after.pending_charge_total, 2.50);
  EXPECT_EQ(after.periods, 0);
}

// A file-size limit makes the writes of the run fail part-way, as a full disk would: the error
// handler ends the program, and the batch leaves every file as it was before the run.
TEST(PostingMenus, AFailingDiskDuringPostingLeavesEveryRecordPending) {
  for (const char* keys : {"{Enter}15", "{Enter}24"}) {
    SCOPED_TRACE(keys);
    DataFolder folder(DataFolder::Start::kEmpty);
    std::vector<AccountValues> accounts;
    std::vector<TransactionValues> pending;
    for (int i = 0; i < 200; ++i)
      accounts.push_back(AgedAccount("A" + std::to_string(1000 + i), 50, 50, 50));
    for (int i = 0; i < 4000; ++i) {
      const std::string account_no = "A" + std::to_string(1000 + i % 200);
      pending.push_back(PendingRecord(account_no, i % 2 ? "P" : "C", 1 + i % 7, i % 3));
    }
    FillFolder(folder, accounts, pending, StatusLine("Y", "Y"));
    const FolderTotals before = ReadTotals(folder);

    RunOptions options;
    options.keys = keys;
    options.file_size_limit = 192 * 1024;
    RunResult run = RunProgram(folder, options);

    EXPECT_EQ(run.exit_status, 1) << run.error_output;  // ended by the error handler
    EXPECT_NE(run.FinalScreen().find("ERROR"), std::string::npos) << run.FinalScreen();
    const FolderTotals after = ReadTotals(folder);
    EXPECT_EQ(after.periods, 0);
    EXPECT_EQ(after.pending_charges, before.pending_charges);
    EXPECT_EQ(after.pending_payments, before.pending_payments);
    EXPECT_EQ(after.period_charges, 0);
    EXPECT_EQ(after.period_payments, 0);
    EXPECT_EQ(after.aged, before.aged);
  }
}

TEST(PostingMenus, AFailingDiskDuringInterestChargesCreatesNone) {
  DataFolder folder(DataFolder::Start::kEmpty);
  std::vector<AccountValues> accounts;
  for (int i = 0; i < 3000; ++i)
    accounts.push_back(AgedAccount("A" + std::to_string(10000 + i), 0, 0, 100));
  FillFolder(folder, accounts, {}, StatusLine("Y", "Y"));
  const FolderTotals before = ReadTotals(folder);

  RunOptions options;
  options.keys = "{Enter}13Y{Enter}{Enter}{Enter}";
  options.file_size_limit = 256 * 1024;
  RunResult run = RunProgram(folder, options);

  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  const FolderTotals after = ReadTotals(folder);
  EXPECT_EQ(after.pending_charges, 0);
  EXPECT_EQ(after.accounts, before.accounts);
  EXPECT_EQ(after.aged, before.aged);
  // The flag was written before the commit failed: it errs on the side of asking again.
  EXPECT_EQ(ReadSettings(folder, "MXVARSTA.DAT"), StatusLine("N", "Y"));
}

}  // namespace
}  // namespace mxv::test
