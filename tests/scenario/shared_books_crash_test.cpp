// The whole program on a PostgreSQL database killed with SIGKILL while its posting or period
// close runs: the server rolls the batch back, so the books are as before the run or as after.
// A program whose connection the server ends while it posts stops with the reason, the books as
// before the run.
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
#include "shell/error_handler.h"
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

// Ends, from the server's side, the connection of the program holding the books' batch lock.
int TerminateBatchHolder(const std::string& connection) {
  PGconn* conn = PQconnectdb(connection.c_str());
  PGresult* result = PQexec(
      conn,
      "SELECT count(pg_terminate_backend(pid)) FROM pg_locks WHERE locktype = 'advisory' AND"
      " granted AND (classid::int8 << 32 | objid::int8) = hashtext('mxv batch ' ||"
      " current_schema())::int8");
  const int ended = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                        ? std::stoi(PQgetvalue(result, 0, 0))
                        : 0;
  PQclear(result);
  PQfinish(conn);
  return ended;
}

TEST(SharedBooksLostConnection, APostingCutOffByTheServerEndsWithTheReasonAndChangesNothing) {
  EngineChoice engine{Engine::kPostgres};
  DataFolder folder(DataFolder::Start::kEmpty);
  std::vector<AccountValues> accounts;
  for (int i = 0; i < kAccounts; ++i)
    accounts.push_back(AgedAccount("A" + std::to_string(10000 + i), 100, 100, 100));
  std::vector<TransactionValues> pending;
  for (int i = 0; i < kCharges; ++i)
    pending.push_back(PendingRecord("A" + std::to_string(10000 + i % kAccounts), "C", 1 + i % 9));
  FillFolder(folder, accounts, pending, StatusLine("Y", "Y"), {});
  const FolderTotals before = ReadTotals(folder);

  RunResult result;
  std::thread program([&] { result = RunProgram(folder, "{Enter}15"); });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  int ended = 0;
  while (ended == 0 && std::chrono::steady_clock::now() < give_up) {
    ended = TerminateBatchHolder(engine.connection());
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  program.join();
  ASSERT_EQ(ended, 1) << "the posting never held the batch lock";
  EXPECT_EQ(result.exit_status, kExitFatal) << result.error_output << result.FinalScreen();
  EXPECT_NE(result.error_output.find("the connection to the database was lost"), std::string::npos) << result.error_output;
  const FolderTotals after = ReadTotals(folder);
  EXPECT_EQ(after.pending_charges, before.pending_charges);
  EXPECT_EQ(after.periods, 0);
  EXPECT_EQ(after.period_charges, before.period_charges);
  EXPECT_EQ(after.aged, before.aged);
}

INSTANTIATE_TEST_SUITE_P(Runs, SharedBooksCrash,
                         testing::Values(CrashCase{"ProcessCharges", "{Enter}15"},
                                         CrashCase{"PeriodClose", "{Enter}45Y{Enter}Y{Enter}Y{Enter}"}),
                         [](const testing::TestParamInfo<CrashCase>& crash) {
                           return std::string(crash.param.name);
                         });

}  // namespace
}  // namespace mxv::test
