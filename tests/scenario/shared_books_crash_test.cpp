// The whole program on a PostgreSQL database killed with SIGKILL while its posting or period
// close runs: the server rolls the batch back, so the books are as before the run or as after.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "posting_folder.h"
#include "support/scenario.h"
#include "support/test_database.h"

namespace mxv::test {
namespace {

constexpr int kAccounts = 300;
constexpr int kCharges = 6000;

// Runs the program and kills it the given time after its batch started; true when it was
// killed while the batch ran, false when it ended first.
bool KillDuringBatch(const DataFolder& folder, const std::string& connection,
                     const std::string& keys, std::chrono::milliseconds after) {
  const pid_t pid = StartProgram(folder, keys);
  int status = 0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (!BatchHeldOn(connection)) {
    if (waitpid(pid, &status, WNOHANG) == pid || std::chrono::steady_clock::now() > give_up) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::this_thread::sleep_for(after);
  const bool still_running = BatchHeldOn(connection);
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return still_running;
}

struct CrashCase {
  const char* name;
  const char* keys;
};

class SharedBooksCrash : public testing::TestWithParam<CrashCase> {};

TEST_P(SharedBooksCrash, TheBooksAreAsBeforeTheRunOrAsAfterIt) {
  int interrupted = 0;
  for (const int ms : {0, 20, 100}) {
    SCOPED_TRACE("killed " + std::to_string(ms) + " ms into the batch");
    EngineChoice engine{Engine::kPostgres};
    DataFolder folder(DataFolder::Start::kEmpty);
    std::vector<AccountValues> accounts;
    for (int i = 0; i < kAccounts; ++i)
      accounts.push_back(AgedAccount("A" + std::to_string(10000 + i), 100, 100, 100));
    std::vector<TransactionValues> pending, posted;
    for (int i = 0; i < kCharges; ++i) {
      const std::string account_no = "A" + std::to_string(10000 + i % kAccounts);
      pending.push_back(PendingRecord(account_no, "C", 1 + i % 9));
      posted.push_back(PendingRecord(account_no, "C", 2));
    }
    FillFolder(folder, accounts, pending, StatusLine("Y", "Y"), posted);
    const FolderTotals before = ReadTotals(folder);

    if (KillDuringBatch(folder, engine.connection(), GetParam().keys,
                        std::chrono::milliseconds(ms)))
      ++interrupted;
    const FolderTotals after = ReadTotals(folder);
    EXPECT_EQ(after.accounts, kAccounts);
    const bool as_before = after.pending_charges == before.pending_charges &&
                           after.periods == before.periods && after.aged == before.aged &&
                           after.period_charges == before.period_charges;
    // After posting: nothing pending, everything in the period file; after the close: the
    // period file empty, the period's charges aged.
    const bool as_after_posting = after.pending_charges == 0 && after.periods == 2 * kCharges &&
                                  after.period_charges == before.pending_charge_total;
    const bool as_after_close = after.periods == 0 && after.period_charges == 0 &&
                                after.pending_charges == kCharges &&
                                after.aged == before.aged + before.period_charges;
    EXPECT_TRUE(as_before || as_after_posting || as_after_close)
        << "pending " << after.pending_charges << ", periods " << after.periods;
  }
  // Without a run stopped part-way the test would prove nothing.
  EXPECT_GT(interrupted, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, SharedBooksCrash,
                         testing::Values(CrashCase{"ProcessCharges", "{Enter}15"},
                                         CrashCase{"PeriodClose", "{Enter}45Y{Enter}Y{Enter}Y{Enter}"}),
                         [](const testing::TestParamInfo<CrashCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mxv::test
