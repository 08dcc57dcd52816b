// The period close run by the whole program from the period menu: a complete close, a close
// killed with SIGKILL part-way and one that meets a full disk leave every file either as it
// was or closed once, never in between.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "killed_run.h"
#include "posting_folder.h"
#include "records/account_file.h"
#include "records/transaction_file.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

// Every account as in the close's example: charges 25, aged 60 / 10 / 5, payments 40.
constexpr double kCharges = 25, kPayments = 40, kAgedBefore = 75, kAgedAfter = 100;
// Title, period menu, Reset Period; the three questions when both flags are "N".
constexpr const char* kCloseAskingThrice = "{Enter}45Y{Enter}Y{Enter}Y{Enter}";
const std::string kAllPrinted = "\"Y\",\"Y\",\"Y\",\"Y\",.01\r\n";

// accounts accounts, each with its period amounts, and period_records posted records spread
// over them; status_line as the status file.
void FillPeriod(const DataFolder& folder, int accounts, int period_records,
                const std::string& status_line) {
  std::vector<AccountValues> filled;
  for (int i = 0; i < accounts; ++i) {
    filled.push_back(AgedAccount("A" + std::to_string(100000 + i), 5, 10, 60));
    filled.back().period_charges = kCharges;
    filled.back().period_payments = kPayments;
  }
  std::vector<TransactionValues> posted;
  for (int i = 0; i < period_records; ++i) {
    posted.push_back(
        PendingRecord("A" + std::to_string(100000 + i % accounts), i % 3 ? "C" : "P", 1 + i % 7));
  }
  FillFolder(folder, filled, {PendingRecord("A100000", "C", 12)}, status_line, posted);
}

// Whether the totals are those of the folder before any close, or after exactly one.
bool Untouched(const FolderTotals& t, int accounts, int period_records) {
  return t.accounts == accounts && t.periods == period_records &&
         t.period_charges == kCharges * accounts && t.period_payments == kPayments * accounts &&
         t.aged == kAgedBefore * accounts;
}
bool ClosedOnce(const FolderTotals& t, int accounts) {
  return t.accounts == accounts && t.periods == 0 && t.period_charges == 0 &&
         t.period_payments == 0 && t.aged == kAgedAfter * accounts;
}

TEST(PeriodCloseScenario, ResetPeriodEmptiesThePeriodAndAgesEveryAccountOnce) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillPeriod(folder, 30, 200, kAllPrinted);
  // Both flags "Y": only the last question; the total; then the menu again, Main Menu, Exit.
  RunResult run = RunProgram(folder, "{Enter}45Y{Enter} 8{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_TRUE(AnyScreenContains(run, "This will clear the period data!  Continue?  Y/N"));
  EXPECT_FALSE(AnyScreenContains(run, "Continue anyway?"));
  FolderTotals after = ReadTotals(folder);
  EXPECT_TRUE(ClosedOnce(after, 30));
  EXPECT_EQ(after.pending_charges, 1);  // pending work goes on into the next period
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");
}

TEST(PeriodCloseScenario, AKilledCloseLeavesEveryFileAsBeforeOrClosedOnce) {
  constexpr int kAccounts = 3000, kPeriodRecords = 40000;
  int interrupted = 0;
  // Killed as the period file's deletes begin, among them, during the ageing, and late.
  for (std::uintmax_t kill_at : {std::uintmax_t{1}, std::uintmax_t{256} << 10,
                                 std::uintmax_t{4} << 20, std::uintmax_t{64} << 20}) {
    SCOPED_TRACE("killed at " + std::to_string(kill_at) + " journal bytes");
    DataFolder folder(DataFolder::Start::kEmpty);
    FillPeriod(folder, kAccounts, kPeriodRecords, StatusLine("N", "N"));
    ASSERT_EQ(JournalBytes(folder), 0u) << "the files were left with a journal before the run";

    const bool killed = RunAndKill(folder, kCloseAskingThrice, kill_at);
    RunResult restart = RunProgram(folder, "{Enter}6");
    ASSERT_EQ(restart.exit_status, 0) << restart.error_output;
    const FolderTotals after = ReadTotals(folder);
    const bool untouched = Untouched(after, kAccounts, kPeriodRecords);
    EXPECT_TRUE(untouched || ClosedOnce(after, kAccounts))
        << after.periods << " period records, charges " << after.period_charges
        << ", payments " << after.period_payments << ", aged " << after.aged;
    EXPECT_EQ(after.pending_charges, 1);
    if (killed && untouched) ++interrupted;
  }
  // Without a close stopped part-way the test would prove nothing.
  EXPECT_GT(interrupted, 0);
}

TEST(PeriodCloseScenario, AFullDiskPartWayLeavesEveryFileAsBefore) {
  constexpr int kAccounts = 500, kPeriodRecords = 20000;
  DataFolder folder(DataFolder::Start::kEmpty);
  FillPeriod(folder, kAccounts, kPeriodRecords, kAllPrinted);
  ASSERT_GT(std::filesystem::file_size(folder.File("MXVAR.DB")), std::uintmax_t{1} << 20);
  RunOptions options;
  options.keys = "{Enter}45Y{Enter}";
  options.file_size_limit = 256 << 10;  // the journal of the deletes outgrows it
  RunResult full = RunProgram(folder, options);
  EXPECT_EQ(full.exit_status, 1) << full.error_output;
  EXPECT_NE(full.FinalScreen().find("DISK FULL ERROR!"), std::string::npos) << full.FinalScreen();
  EXPECT_TRUE(Untouched(ReadTotals(folder), kAccounts, kPeriodRecords));
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), kAllPrinted);

  // With room again the same close goes through, once.
  RunResult again = RunProgram(folder, "{Enter}45Y{Enter} 8{Esc}");
  ASSERT_EQ(again.exit_status, 0) << again.error_output;
  EXPECT_TRUE(ClosedOnce(ReadTotals(folder), kAccounts));
}

}  // namespace
}  // namespace mxv::test
