// Walks that write as they go, inside a batch and outside one, emptying a file at once, and a
// batch's write that finds its record gone or changed by another program.
#include <gtest/gtest.h>

#include <string>

#include "platform/io_failure.h"
#include "record_folder.h"
#include "support/test_database.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_fields.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

using test::ChargesInPeriodFile;
using test::ChargesInTransactionFile;

std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

// A second open of the transaction file, with a cursor of its own.
struct SecondCursor {
  std::string block = std::string(kPositionBlockLength, ' ');
  std::string buffer = std::string(kTransactionRecordLength, ' ');
  std::string key = "MXVARTRN.DAT";
  int length = 0;
  int status = -1;
  SecondCursor() { Call(kOpOpen); }
  int Call(int op) {
    RecordManagerCall(op, status, block, buffer, length, key, 0);
    return status;
  }
  // Inserts a charge without moving the walk's own cursor.
  void Insert(const std::string& account_no, const std::string& description) {
    const TransactionValues kept = transaction_file.unpacked;
    const std::string kept_buffer = transaction_file.record_buffer;
    transaction_file.record_buffer.assign(kTransactionRecordLength, ' ');
    transaction_file.unpacked = TransactionValues{};
    transaction_file.unpacked.account_no = account_no;
    transaction_file.unpacked.description = description;
    transaction_file.unpacked.type = "C";
    PackTransaction();
    buffer = transaction_file.record_buffer;
    transaction_file.unpacked = kept;
    transaction_file.record_buffer = kept_buffer;
    Call(kOpInsert);
  }
};

// What the walk does at a record, by the record's description.
enum class Step { kDelete, kUpdate, kMove, kInsertLater, kInsertEarlier, kOtherFiles, kNothing };

// Walks the transaction file from its first record, doing at each original record the step
// its place in kSteps gives; returns the records visited and then what the files hold.
std::string WalkAndWrite(bool in_batch) {
  // A record given a new key takes the cursor with it, so the walk ends with the move.
  constexpr Step kSteps[] = {Step::kDelete,  Step::kUpdate,        Step::kOtherFiles,
                             Step::kNothing, Step::kDelete,        Step::kInsertLater,
                             Step::kDelete,  Step::kInsertEarlier, Step::kUpdate,
                             Step::kUpdate,  Step::kDelete,        Step::kMove};
  test::AddAccount("100");
  for (int i = 0; i < 12; ++i)
    test::AddCharge(std::to_string(100 + i / 3), "r" + std::to_string(i), i);
  SecondCursor second;
  if (in_batch) AccountCall(kOpBeginTransaction);
  std::string visited;
  for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext)) {
    UnpackTransaction();
    TransactionValues& t = transaction_file.unpacked;
    visited += Trimmed(t.account_no) + ":" + Trimmed(t.description) + ",";
    if (t.description[0] != 'r') continue;  // written by the walk itself
    switch (kSteps[std::stoi(t.description.substr(1))]) {
      case Step::kDelete:
        TransactionCall(kOpDelete);
        break;
      case Step::kUpdate:
        t.description = "u" + Trimmed(t.description);
        PackTransaction();
        TransactionCall(kOpUpdate);
        break;
      case Step::kMove:
        t.account_no = "900";
        t.description = "m" + Trimmed(t.description);
        PackTransaction();
        TransactionCall(kOpUpdate);
        break;
      case Step::kInsertLater:
        second.Insert("800", "new");
        break;
      case Step::kInsertEarlier:
        second.Insert("000", "new");
        break;
      case Step::kOtherFiles: {
        const std::string account_no = t.account_no;
        test::AddPeriodCharge(account_no, "posted", 1);
        SetAccountKey("100");
        AccountCall(kOpGetEqual);
        AccountCall(kOpUpdate);
        SetTransactionKey(account_no);
        break;
      }
      case Step::kNothing:
        break;
    }
  }
  if (in_batch) {
    AccountCall(kOpEndTransaction);
    if (record_status != 0) visited += "(the batch did not end) ";
  }
  second.Call(kOpClose);
  return visited + " / " + ChargesInTransactionFile() + " / " + ChargesInPeriodFile();
}

class WalkOnEngine : public ::testing::TestWithParam<test::Engine> {};

INSTANTIATE_TEST_SUITE_P(Engines, WalkOnEngine,
                         ::testing::Values(test::Engine::kSqlite, test::Engine::kPostgres),
                         [](const auto& engine) { return test::EngineName(engine.param); });

TEST_P(WalkOnEngine, WritesDuringAWalkInABatchVisitAndLeaveWhatTheyDoOutsideOne) {
  std::string outside, inside;
  {
    test::EngineChoice engine{GetParam()};
    test::RecordFolder folder;
    ASSERT_TRUE(test::OpenThreeFiles());
    outside = WalkAndWrite(false);
    AccountCall(kOpStop);
  }
  {
    test::EngineChoice engine{GetParam()};
    test::RecordFolder folder;
    ASSERT_TRUE(test::OpenThreeFiles());
    inside = WalkAndWrite(true);
    AccountCall(kOpStop);
  }
  EXPECT_EQ(inside, outside);
  // Every record once, none of them again after its update.
  EXPECT_EQ(outside,
            "100:r0,100:r1,100:r2,101:r3,101:r4,101:r5,102:r6,102:r7,102:r8,103:r9,103:r10,"
            "103:r11, / 000:new,100:ur1,100:r2,101:r3,101:r5,102:r7,102:ur8,103:ur9,800:new,"
            "900:mr11 / 100:posted");
}

class EmptyFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::OpenThreeFiles());
    for (int i = 0; i < 50; ++i)
      test::AddPeriodCharge(std::to_string(100 + i % 7), "p" + std::to_string(i), i);
  }
  test::RecordFolder folder;
};

TEST_F(EmptyFileTest, RemovingAllEmptiesTheFileAndABatchUndoesIt) {
  const std::string before = ChargesInPeriodFile();
  struct Case {
    const char* how;
    int begin, end;  // batch operations around it; kOpClose for none
    bool emptied;
  };
  const Case cases[] = {
      {"outside a batch", kOpClose, kOpClose, true},
      {"in an aborted batch", kOpBeginTransaction, kOpAbortTransaction, false},
      {"in an ended batch", kOpBeginTransaction, kOpEndTransaction, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (ChargesInPeriodFile().empty())
      for (int i = 0; i < 50; ++i)
        test::AddPeriodCharge(std::to_string(100 + i % 7), "p" + std::to_string(i), i);
    ASSERT_EQ(ChargesInPeriodFile(), before);
    if (c.begin != kOpClose) AccountCall(c.begin);
    PeriodCall(kOpGetFirst);
    PeriodCall(kOpRemoveAll);
    EXPECT_EQ(record_status, 0);
    EXPECT_EQ(ReadUint64(period_file.record_buffer, 0), 50u) << "how many it removed";
    PeriodCall(kOpGetNext);
    EXPECT_NE(record_status, 0) << "the cursor stands nowhere";
    PeriodCall(kOpGetFirst);
    EXPECT_NE(record_status, 0);
    if (c.end != kOpClose) AccountCall(c.end);
    AccountCall(kOpStop);
    ASSERT_TRUE(test::OpenThreeFiles());
    EXPECT_EQ(ChargesInPeriodFile(), c.emptied ? "" : before);
  }
}

// Two cursors on one record: the first deletes it, then the second writes where it stood.
TEST(BatchWalk, AWriteThatFindsItsRecordGoneFailsInABatchAndIsAStatusOutside) {
  for (const int op : {kOpUpdate, kOpDelete}) {
    for (const bool in_batch : {false, true}) {
      SCOPED_TRACE((op == kOpUpdate ? "update" : "delete") +
                   std::string(in_batch ? " in a batch" : " outside a batch"));
      test::RecordFolder folder;
      ASSERT_TRUE(test::OpenThreeFiles());
      test::AddCharge("100", "kept", 1);
      test::AddCharge("200", "gone", 2);
      SecondCursor second;
      second.key = "200";
      ASSERT_EQ(second.Call(kOpGetEqual), 0);
      if (in_batch) AccountCall(kOpBeginTransaction);
      test::AddCharge("300", "in the batch", 3);
      SetTransactionKey("200");
      TransactionCall(kOpGetEqual);
      TransactionCall(kOpDelete);
      ASSERT_EQ(record_status, 0);
      if (in_batch) {
        EXPECT_THROW(second.Call(op), IoFailure);
        AccountCall(kOpEndTransaction);
        EXPECT_NE(record_status, 0) << "the batch was rolled back";
        EXPECT_EQ(ChargesInTransactionFile(), "100:kept,200:gone");
      } else {
        EXPECT_EQ(second.Call(op), kStatusNoCurrentRecord);
        EXPECT_EQ(ChargesInTransactionFile(), "100:kept,300:in the batch");
      }
      AccountCall(kOpStop);
    }
  }
}

// On the server a batch's writes go later, many rows to a statement: one over a record another
// program changed since it was read still fails the whole batch, with nothing of it written.
TEST(BatchWalk, AWriteOverAnotherProgramsChangeFailsTheBatchOnTheServer) {
  for (const int op : {kOpUpdate, kOpDelete}) {
    SCOPED_TRACE(op == kOpUpdate ? "update" : "delete");
    test::EngineChoice engine{test::Engine::kPostgres};
    test::RecordFolder folder;
    ASSERT_TRUE(test::OpenThreeFiles());
    test::AddCharge("100", "kept", 1);
    test::AddCharge("200", "changed", 2);
    SetTransactionKey("200");
    TransactionCall(kOpGetEqual);
    ASSERT_TRUE(test::RunAsAnotherProgram(engine.connection(),
                                          "UPDATE mxvartrn SET version = version + 1"));
    SecondCursor second;  // reads after the change
    second.key = "100";
    ASSERT_EQ(second.Call(kOpGetEqual), 0);
    AccountCall(kOpBeginTransaction);
    ASSERT_EQ(record_status, 0);
    test::AddPeriodCharge("100", "posted", 1);
    EXPECT_EQ(second.Call(op), 0);
    TransactionCall(op);
    EXPECT_THROW(AccountCall(kOpEndTransaction), IoFailure);
    AccountCall(kOpStop);
    ASSERT_TRUE(test::OpenThreeFiles());
    EXPECT_EQ(ChargesInTransactionFile(), "100:kept,200:changed");
    EXPECT_EQ(ChargesInPeriodFile(), "");
    // The failure left the engine sound: the next batch goes through.
    AccountCall(kOpBeginTransaction);
    test::AddPeriodCharge("100", "posted", 1);
    AccountCall(kOpEndTransaction);
    EXPECT_EQ(record_status, 0);
    EXPECT_EQ(ChargesInPeriodFile(), "100:posted");
    AccountCall(kOpStop);
  }
}

}  // namespace
}  // namespace mxv
