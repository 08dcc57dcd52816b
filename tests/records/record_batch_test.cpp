/*
 * Runs each batch test against both engines, SQLite and PostgreSQL, to check that a batch over the
 * account, transaction and period files takes effect in all three or in none. The fixture first
 * writes one record to each file outside any batch, and the tests then write a second set inside
 * one. Results are read after a stop and a fresh open, so they come from what was stored. Begin,
 * end and abort report through the shared record_status, which has to be read before another
 * record call replaces it.
 */
#include <gtest/gtest.h>

#include "record_folder.h"
#include "support/test_database.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

using test::AccountsInAccountFile;
using test::ChargesInPeriodFile;
using test::ChargesInTransactionFile;

// A batch of the posting kind: one write in each of the three files.
void WriteAcrossTheThreeFiles() {
  // Statuses are not checked here; a write that failed shows up in the listings the tests compare
  // later.
  test::AddAccount("200");
  test::AddCharge("200", "batch charge", 5);
  test::AddPeriodCharge("200", "batch period", 5);
}

class RecordBatchTest : public ::testing::TestWithParam<test::Engine> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::OpenThreeFiles());
    test::AddAccount("100");
    test::AddCharge("100", "before", 1);
    test::AddPeriodCharge("100", "before", 1);
  }
  // Stops the record manager and opens the files afresh, as the next program run would.
  void Reopen() {
    AccountCall(kOpStop);
    // A failed assertion here leaves only Reopen, and the calling test carries on.
    ASSERT_TRUE(test::OpenThreeFiles());
  }
  void ExpectBatchAbsent() {
    EXPECT_EQ(AccountsInAccountFile(), "100");
    EXPECT_EQ(ChargesInTransactionFile(), "100:before");
    EXPECT_EQ(ChargesInPeriodFile(), "100:before");
  }
  // Declared ahead of folder, so the engine is chosen before the folder is made and the choice
  // outlasts it.
  test::EngineChoice engine{GetParam()};
  test::RecordFolder folder;
};

INSTANTIATE_TEST_SUITE_P(Engines, RecordBatchTest,
                         ::testing::Values(test::Engine::kSqlite, test::Engine::kPostgres),
                         [](const auto& engine) { return test::EngineName(engine.param); });

TEST_P(RecordBatchTest, AnEndedBatchIsInEveryFile) {
  AccountCall(kOpBeginTransaction);
  ASSERT_EQ(record_status, 0);
  WriteAcrossTheThreeFiles();
  AccountCall(kOpEndTransaction);
  ASSERT_EQ(record_status, 0);
  Reopen();
  EXPECT_EQ(AccountsInAccountFile(), "100,200");
  EXPECT_EQ(ChargesInTransactionFile(), "100:before,200:batch charge");
  EXPECT_EQ(ChargesInPeriodFile(), "100:before,200:batch period");
}

TEST_P(RecordBatchTest, AnUnfinishedBatchLeavesEveryFileAsBefore) {
  struct Case {
    const char* how;
    void (*end)();
  };
  const Case cases[] = {
      {"abort", [] { AccountCall(kOpAbortTransaction); }},
      {"close of one file", [] { PeriodCall(kOpClose); }},
      {"stop", [] { AccountCall(kOpStop); }},
  };
  // The cases share one folder: each begins with the files Reopen left open, and a batch that
  // survived would also spoil the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    AccountCall(kOpBeginTransaction);
    ASSERT_EQ(record_status, 0);
    WriteAcrossTheThreeFiles();
    EXPECT_EQ(AccountsInAccountFile(), "100,200") << "a batch reads its own writes";
    c.end();
    Reopen();
    ExpectBatchAbsent();
  }
}

TEST_P(RecordBatchTest, AnExpectedStatusDoesNotEndTheBatch) {
  AccountCall(kOpBeginTransaction);
  // Account 100 exists since SetUp, so this add is refused, while account 200 must still be stored
  // by the same batch.
  EXPECT_NE(test::AddAccount("100"), 0);
  WriteAcrossTheThreeFiles();
  AccountCall(kOpEndTransaction);
  EXPECT_EQ(record_status, 0);
  Reopen();
  EXPECT_EQ(AccountsInAccountFile(), "100,200");
}

TEST_P(RecordBatchTest, BatchOperationsOutOfTurnAreStatuses) {
  AccountCall(kOpEndTransaction);
  EXPECT_NE(record_status, 0);
  AccountCall(kOpAbortTransaction);
  EXPECT_NE(record_status, 0);
  AccountCall(kOpBeginTransaction);
  EXPECT_EQ(record_status, 0);
  TransactionCall(kOpBeginTransaction);
  EXPECT_NE(record_status, 0) << "batches do not nest";
  // The refused begin left the first batch open, so this end succeeds and the next one finds none.
  AccountCall(kOpEndTransaction);
  EXPECT_EQ(record_status, 0);
  AccountCall(kOpEndTransaction);
  EXPECT_NE(record_status, 0);
}

}  // namespace
}  // namespace mxv
