#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "record_folder.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

// Large enough that the batch no longer fits SQLite's page cache, so that pages reach the
// files before the end and a kill leaves a journal to roll back.
constexpr int kBatchRecords = 12000;

std::string Count(const char* what, void (*call)(int)) {
  int n = 0;
  for (call(kOpGetFirst); record_status == 0; call(kOpGetNext)) ++n;
  return std::string(what) + "=" + std::to_string(n);
}

std::string Counts() {
  return Count("accounts", AccountCall) + " " + Count("charges", TransactionCall) + " " +
         Count("period", PeriodCall);
}

// A child begins a batch across the three files, writes, optionally ends it, and is killed.
std::string BatchKilledInChild(bool end_before_kill) {
  return test::RunInChild(
      [end_before_kill] {
        if (!test::OpenThreeFiles()) return std::string("open failed");
        AccountCall(kOpBeginTransaction);
        for (int i = 0; i < kBatchRecords; ++i) {
          std::string account = "B" + std::to_string(i);
          test::AddAccount(account);
          test::AddCharge(account, "batch", i);
          test::AddPeriodCharge(account, "batch", i);
        }
        if (end_before_kill) AccountCall(kOpEndTransaction);
        return std::string("written");
      },
      test::AfterReport::kAwaitKill);
}

TEST(RecordCrashTest, AKilledBatchIsInNoFileAndAnEndedOneInAll) {
  struct Case {
    bool end_before_kill;
    std::string counts_after;
  };
  const std::string all = std::to_string(kBatchRecords + 1);
  const Case cases[] = {
      {false, "accounts=1 charges=1 period=1"},
      {true, "accounts=" + all + " charges=" + all + " period=" + all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end_before_kill ? "ended, then killed" : "killed before the end");
    test::RecordFolder folder;
    ASSERT_TRUE(test::OpenThreeFiles());
    test::AddAccount("100");
    test::AddCharge("100", "before", 1);
    test::AddPeriodCharge("100", "before", 1);
    AccountCall(kOpStop);
    ASSERT_EQ(BatchKilledInChild(c.end_before_kill), "written");
    ASSERT_TRUE(test::OpenThreeFiles());
    EXPECT_EQ(Counts(), c.counts_after);
    AccountCall(kOpStop);
    EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
  }
}

// Batches that each add one record to every file, committed one after another until a kill
// lands at some moment, often in the middle of a commit: every file holds the same batches.
TEST(RecordCrashTest, AKillAtAnyMomentLeavesTheSameWholeBatchesInEveryFile) {
  constexpr int kBatchSize = 200;
  test::RecordFolder folder;
  int counted = 0;
  for (int round = 0; round < 8; ++round) {
    test::KillWhileRunning(
        [round] {
          if (!test::OpenThreeFiles()) return;
          for (int batch = 0;; ++batch) {
            AccountCall(kOpBeginTransaction);
            for (int i = 0; i < kBatchSize; ++i) {
              std::string account = std::to_string(round) + "-" + std::to_string(batch) + "-" +
                                    std::to_string(i);
              test::AddAccount(account);
              test::AddCharge(account, "batch", i);
              test::AddPeriodCharge(account, "batch", i);
            }
            AccountCall(kOpEndTransaction);
          }
        },
        40 + 37 * round);
    ASSERT_TRUE(test::OpenThreeFiles());
    const std::string counts = Counts();
    AccountCall(kOpStop);
    int accounts = std::stoi(counts.substr(counts.find('=') + 1));
    const std::string n = std::to_string(accounts);
    EXPECT_EQ(counts, "accounts=" + n + " charges=" + n + " period=" + n) << "round " << round;
    EXPECT_EQ(accounts % kBatchSize, 0) << "round " << round;
    EXPECT_GE(accounts, counted);
    counted = accounts;
  }
  EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
}

}  // namespace
}  // namespace mxv
