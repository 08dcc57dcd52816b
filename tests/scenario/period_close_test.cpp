// The period close run by the whole program from the period menu: a complete close, a close
// killed with SIGKILL part-way and one that meets a full disk leave every file either as it
// was or closed once, never in between.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "entry_scenario.h"
#include "killed_run.h"
#include "posting_folder.h"
#include "records/account_file.h"
#include "records/transaction_file.h"
#include "support/scenario.h"
#include "support/test_database.h"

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

// Whether the totals are those of the folder before any close, or after exactly one (every
// period record then in the history).
bool Untouched(const FolderTotals& t, int accounts, int period_records) {
  return t.accounts == accounts && t.periods == period_records && t.history == 0 &&
         t.period_charges == kCharges * accounts && t.period_payments == kPayments * accounts &&
         t.aged == kAgedBefore * accounts;
}
bool ClosedOnce(const FolderTotals& t, int accounts, int period_records) {
  return t.accounts == accounts && t.periods == 0 && t.history == period_records &&
         t.period_charges == 0 && t.period_payments == 0 && t.aged == kAgedAfter * accounts;
}

// The backups in the folder (a hidden one is a copy a crash cut short, never taken as one).
std::vector<std::string> CloseBackups(const DataFolder& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File("backups"), ignored))
    if (!entry.path().filename().string().starts_with("."))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The close on each record engine.
class PeriodCloseOnEngine : public ::testing::TestWithParam<Engine> {
 protected:
  EngineChoice engine{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Engines, PeriodCloseOnEngine,
                         ::testing::Values(Engine::kSqlite, Engine::kPostgres),
                         [](const auto& engine) { return EngineName(engine.param); });

TEST_P(PeriodCloseOnEngine, ResetPeriodEmptiesThePeriodAndAgesEveryAccountOnce) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillPeriod(folder, 30, 200, kAllPrinted);
  // Both flags "Y": only the last question; the total; then the menu again, Main Menu, Exit.
  RunResult run = RunProgram(folder, "{Enter}45Y{Enter} 8{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_TRUE(AnyScreenContains(run, "This will clear the period data!  Continue?  Y/N"));
  EXPECT_FALSE(AnyScreenContains(run, "Continue anyway?"));
  FolderTotals after = ReadTotals(folder);
  EXPECT_TRUE(ClosedOnce(after, 30, 200));
  EXPECT_EQ(after.pending_charges, 1);  // pending work goes on into the next period
  EXPECT_EQ(ReadSettings(folder, "MXVARSTA.DAT"), "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");
  // The embedded store is backed up first; a database server keeps its own backups.
  EXPECT_EQ(CloseBackups(folder).size(), GetParam() == Engine::kSqlite ? 1u : 0u);
}

TEST(PeriodClose, TheClosingBoxStandsAloneAfterTheQuestions) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillPeriod(folder, 3, 6, kAllPrinted);
  RunResult run = RunProgram(folder, "{Enter}45Y{Enter} 8{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  int totals = 0;
  for (const std::string& screen_text : run.screens) {
    if (screen_text.find("CLOSED PERIOD") == std::string::npos) continue;
    ++totals;
    // The closing box ends at column 66; the questions' ended at 67.
    for (int row = 11; row <= 15; ++row) EXPECT_EQ(Cells(screen_text, row, 67, 1), " ") << row;
  }
  EXPECT_EQ(totals, 1);
}

// How a close run is stopped: once the journal holds so many bytes, or by the program itself
// right after its nth change to a store file (the backup's copy among them).
struct KillPoint {
  std::uintmax_t journal_bytes = 0;
  int file_change = 0;
};

TEST(PeriodCloseScenario, AKilledCloseLeavesEveryFileAsBeforeOrClosedOnce) {
  constexpr int kAccounts = 3000, kPeriodRecords = 40000;
  int interrupted = 0, interrupted_in_batch = 0;
  // Killed during the backup, as the batch begins, among its writes, during its commit, late.
  const std::vector<KillPoint> points = {
      {.file_change = 1},     {.file_change = 300},   {.file_change = 1500},
      {.file_change = 2500},  {.file_change = 4000},  {.file_change = 7000},
      {.file_change = 12000}, {.journal_bytes = 1},   {.journal_bytes = 256 << 10},
      {.journal_bytes = 4 << 20}, {.journal_bytes = std::uintmax_t{64} << 20}};
  for (const KillPoint& point : points) {
    SCOPED_TRACE("killed at " + std::to_string(point.journal_bytes) + " journal bytes / change " +
                 std::to_string(point.file_change));
    DataFolder folder(DataFolder::Start::kEmpty);
    FillPeriod(folder, kAccounts, kPeriodRecords, StatusLine("N", "N"));
    ASSERT_EQ(JournalBytes(folder), 0u) << "the files were left with a journal before the run";

    bool killed = false;
    if (point.file_change > 0) {
      RunOptions options;
      options.keys = kCloseAskingThrice;
      options.env = {{"MXV_KILL_AFTER_FILE_CHANGE", std::to_string(point.file_change)}};
      killed = RunProgram(folder, options).exit_status == 128 + SIGKILL;
    } else {
      killed = RunAndKill(folder, kCloseAskingThrice, point.journal_bytes);
    }
    const bool in_batch = JournalBytes(folder) > 0;
    std::string check;
    EXPECT_EQ(RunMxvfile(folder, {"check", "."}, &check), 0) << check;
    RunResult restart = RunProgram(folder, "{Enter}6");
    ASSERT_EQ(restart.exit_status, 0) << restart.error_output;
    const FolderTotals after = ReadTotals(folder);
    const bool untouched = Untouched(after, kAccounts, kPeriodRecords);
    EXPECT_TRUE(untouched || ClosedOnce(after, kAccounts, kPeriodRecords))
        << after.periods << " period records, " << after.history << " in the history, charges "
        << after.period_charges << ", payments " << after.period_payments << ", aged "
        << after.aged;
    EXPECT_EQ(after.pending_charges, 1);
    // A backup is there whole or not at all; a close that went through made one.
    const std::vector<std::string> backups = CloseBackups(folder);
    EXPECT_LE(backups.size(), 1u);
    for (const std::string& name : backups) EXPECT_TRUE(name.starts_with("close-")) << name;
    if (!untouched) {
      EXPECT_EQ(backups.size(), 1u);
    }
    if (killed && untouched) ++interrupted;
    if (killed && untouched && in_batch) ++interrupted_in_batch;
  }
  // Without closes stopped part-way, in the batch too, the test would prove nothing.
  EXPECT_GT(interrupted, 1);
  EXPECT_GT(interrupted_in_batch, 0);
}

TEST(PeriodCloseScenario, AFullDiskInTheBackupOrPartWayLeavesEveryFileAsBefore) {
  constexpr int kAccounts = 500, kPeriodRecords = 20000;
  DataFolder folder(DataFolder::Start::kEmpty);
  FillPeriod(folder, kAccounts, kPeriodRecords, kAllPrinted);
  const std::uintmax_t store_size = std::filesystem::file_size(folder.File("MXVAR.DB"));
  ASSERT_GT(store_size, std::uintmax_t{1} << 20);
  const std::string before = DumpRecordFile(folder, "MXVARACT.DAT");
  struct FullDisk {
    const char* when;
    long limit;
    std::size_t backups_after;
  };
  // The backup's copy outgrows the first limit; the second lets it through, but not the store
  // growing by the history.
  for (const FullDisk& full_disk : {FullDisk{"in the backup", 256 << 10, 0},
                                    FullDisk{"in the close", static_cast<long>(store_size) +
                                                                 (64 << 10), 1}}) {
    SCOPED_TRACE(full_disk.when);
    RunOptions options;
    options.keys = "{Enter}45Y{Enter}";
    options.file_size_limit = full_disk.limit;
    RunResult full = RunProgram(folder, options);
    EXPECT_EQ(full.exit_status, 1) << full.error_output;
    EXPECT_NE(full.FinalScreen().find("DISK FULL ERROR!"), std::string::npos)
        << full.FinalScreen();
    EXPECT_TRUE(Untouched(ReadTotals(folder), kAccounts, kPeriodRecords));
    EXPECT_EQ(DumpRecordFile(folder, "MXVARACT.DAT"), before);
    EXPECT_EQ(folder.Read("MXVARSTA.DAT"), kAllPrinted);
    EXPECT_EQ(CloseBackups(folder).size(), full_disk.backups_after) << "no half-made backup";
  }

  // With room again the same close goes through, once.
  RunResult again = RunProgram(folder, "{Enter}45Y{Enter} 8{Esc}");
  ASSERT_EQ(again.exit_status, 0) << again.error_output;
  EXPECT_TRUE(ClosedOnce(ReadTotals(folder), kAccounts, kPeriodRecords));
}

}  // namespace
}  // namespace mxv::test
