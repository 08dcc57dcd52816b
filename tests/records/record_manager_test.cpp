/*
 * Tests the record manager through the calls the program makes: open, insert, keyed and sequential
 * reads, update, delete, close and stop. The first suite runs on each engine with the three files
 * open; the second starts from an empty folder and checks which files are refused. Most tests set
 * a key or fill a buffer, make a call and look at the global record_status, which the next call
 * replaces. Reads set the current record, on which Get Next, update and delete depend, so the
 * order of calls within a test matters.
 */
#include "records/record_manager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/io_failure.h"
#include "store/record_engine.h"
#include "store/record_file_format.h"
#include "record_folder.h"
#include "support/test_database.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_fields.h"
#include "records/record_layout.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

using test::AccountsInAccountFile;
using test::AddAccount;
using test::AddCharge;
using test::ChargesInTransactionFile;
using test::RecordFolder;

// The record manager's contract, on each record engine.
class RecordManagerTest : public ::testing::TestWithParam<test::Engine> {
 protected:
  // Runs after the members below are constructed, so the engine is chosen and the files exist by
  // then.
  void SetUp() override { ASSERT_TRUE(test::OpenThreeFiles()); }
  // Must stay declared before folder: members are built in order and destroyed in reverse, so the
  // choice of engine is in force both while the files are made and while the folder's destructor
  // stops the engine.
  test::EngineChoice engine{GetParam()};
  RecordFolder folder;
};

// Runs every TEST_P below once per engine and puts the engine's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, RecordManagerTest,
                         ::testing::Values(test::Engine::kSqlite, test::Engine::kPostgres),
                         [](const auto& engine) { return test::EngineName(engine.param); });

std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

TEST_P(RecordManagerTest, OpenGivesEachFileItsRecordLength) {
  EXPECT_EQ(account_file.data_length, 242);
  EXPECT_EQ(transaction_file.data_length, 136);
  EXPECT_EQ(period_file.data_length, 100);
  EXPECT_EQ(account_file.position_block.size(), 128u);
}

TEST_P(RecordManagerTest, ChargesOfOneAccountComeTogetherInEntryOrder) {
  // Entered out of key order and with another account between the charges of "100", so neither
  // pure entry order nor key order alone gives the expected walk.
  AddCharge("200", "later account", 1);
  AddCharge("100", "first", 10);
  AddCharge("050", "earlier account", 2);
  AddCharge("100", "second", 20);
  AddCharge("100", "third", 30);
  SetTransactionKey("100");
  // Of several records with an equal key, Get Equal must find the one entered first, or the walk
  // would miss "first".
  TransactionCall(kOpGetEqual);
  ASSERT_EQ(record_status, 0);
  std::string walk;
  // The loop is not limited to the key: Get Next passes from the last "100" to "200" and ends only
  // when the file does.
  for (; record_status == 0; TransactionCall(kOpGetNext)) {
    UnpackTransaction();
    walk += Trimmed(transaction_file.unpacked.account_no) + ":" +
            Trimmed(transaction_file.unpacked.description) + ",";
  }
  EXPECT_EQ(walk, "100:first,100:second,100:third,200:later account,");
  EXPECT_EQ(ChargesInTransactionFile(),
            "050:earlier account,100:first,100:second,100:third,200:later account");
}

TEST_P(RecordManagerTest, GetNextAfterTheLastRecordFailsAndLeavesTheBuffer) {
  AddAccount("1");
  AddAccount("2");
  AccountCall(kOpGetFirst);
  AccountCall(kOpGetNext);
  ASSERT_EQ(record_status, 0);
  // A copy is kept because the next call works on the same buffer.
  const std::string last = account_file.record_buffer;
  AccountCall(kOpGetNext);
  EXPECT_NE(record_status, 0);
  EXPECT_EQ(account_file.record_buffer, last);
  AccountCall(kOpGetNext);
  EXPECT_NE(record_status, 0) << "and stays at the end";
}

TEST_P(RecordManagerTest, GetEqualOfAMissingAccountFailsAndLeavesTheBuffer) {
  AddAccount("100");
  AddAccount("300");
  AccountCall(kOpGetFirst);
  const std::string read = account_file.record_buffer;
  // "200" lies between the two accounts, so a read that settled for a neighbour would change the
  // buffer.
  SetAccountKey("200");
  AccountCall(kOpGetEqual);
  EXPECT_NE(record_status, 0);
  EXPECT_EQ(account_file.record_buffer, read);
  // Record "100" was read before, but it may not be updated now: the failed Get Equal has given up
  // the current record.
  AccountCall(kOpUpdate);
  EXPECT_NE(record_status, 0) << "a failed read leaves no record to update";
}

TEST_P(RecordManagerTest, GetGreaterOrEqualFindsTheFirstAccountNotBelowTheKey) {
  for (const char* account : {"100", "200", "300"}) AddAccount(account);
  // An empty second string means that no record is found. Key "2" finds "200" because keys are
  // padded with blanks, and a blank sorts below '0'. Key "301" lies above every account.
  const std::pair<const char*, const char*> cases[] = {
      {"", "100"}, {"100", "100"}, {"150", "200"}, {"2", "200"}, {"300", "300"}, {"301", ""}};
  for (const auto& [key, found] : cases) {
    SetAccountKey(key);
    AccountCall(kOpGetGreaterOrEqual);
    if (*found == '\0') {
      EXPECT_NE(record_status, 0) << key;
      // Nothing was read, so there is no record to unpack for this key.
      continue;
    }
    ASSERT_EQ(record_status, 0) << key;
    UnpackAccount();
    EXPECT_EQ(Trimmed(account_file.unpacked.account_no), found) << key;
    // The key buffer held the key searched for, such as "150", and must now hold that of the
    // record found, "200".
    EXPECT_EQ(Trimmed(account_file.key_buffer), found) << "the key read comes back";
  }
}

TEST_P(RecordManagerTest, GetFirstOnAnEmptyFileFails) {
  AccountCall(kOpGetFirst);
  EXPECT_NE(record_status, 0);
  TransactionCall(kOpGetFirst);
  EXPECT_NE(record_status, 0);
  PeriodCall(kOpGetFirst);
  EXPECT_NE(record_status, 0);
}

TEST_P(RecordManagerTest, KeysCompareByteByByte) {
  for (const char* account : {"b", "B", "\x81", "A1", "A", "10", "9"}) AddAccount(account);
  // "10" precedes "9" because '1' is below '9', and "A" precedes "A1" because its padding blank is
  // below '1'. Byte 0x81 comes last, which holds only if bytes compare as unsigned; as a signed
  // char it would be negative and come first.
  EXPECT_EQ(AccountsInAccountFile(), "10,9,A,A1,B,b,\x81");
}

TEST_P(RecordManagerTest, GetNextAfterADeleteGoesOnWithTheRecordThatFollowed) {
  for (const char* account : {"A", "B", "C", "D"}) AddAccount(account);
  AccountCall(kOpGetFirst);
  AccountCall(kOpGetNext);  // B
  AccountCall(kOpDelete);
  ASSERT_EQ(record_status, 0);
  // Record B is gone, but its place in the order is remembered: the next record is C, neither
  // skipped nor read twice.
  AccountCall(kOpGetNext);
  ASSERT_EQ(record_status, 0);
  UnpackAccount();
  EXPECT_EQ(Trimmed(account_file.unpacked.account_no), "C");
  AccountCall(kOpGetNext);  // D, the last
  AccountCall(kOpDelete);
  // Deleting the last record leaves nothing after it, so the walk ends here and does not start
  // over.
  AccountCall(kOpGetNext);
  EXPECT_NE(record_status, 0);
  // Neither the delete nor the failed Get Next has left a current record, so a second delete has
  // nothing to act on.
  AccountCall(kOpDelete);
  EXPECT_NE(record_status, 0) << "a deleted record is not current any more";
  EXPECT_EQ(AccountsInAccountFile(), "A,C");
}

TEST_P(RecordManagerTest, DeletingWhileWalkingEmptiesTheFile) {
  // Two accounts with five charges each, entered alternately, make the walk cross both equal keys
  // and a change of key.
  for (int i = 0; i < 5; ++i) {
    AddCharge("100", "charge " + std::to_string(i), i);
    AddCharge("050", "charge " + std::to_string(i), i);
  }
  int deleted = 0;
  // Each Get Next starts from a record that was just deleted. A manager that lost its place would
  // leave some of the ten behind or end early.
  for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext)) {
    TransactionCall(kOpDelete);
    ASSERT_EQ(record_status, 0);
    ++deleted;
  }
  EXPECT_EQ(deleted, 10);
  EXPECT_EQ(ChargesInTransactionFile(), "");
}

TEST_P(RecordManagerTest, ASecondAccountWithTheSameNumberIsRefused) {
  ASSERT_EQ(AddAccount("100", 1), 0);
  EXPECT_NE(AddAccount("100", 2), 0);
  // Nine blanks bring this number to the full 12 characters, the same bytes that "100" has once it
  // is packed.
  EXPECT_NE(AddAccount("100         ", 3), 0) << "the key is the padded 12 characters";
  SetAccountKey("100");
  AccountCall(kOpGetEqual);
  ASSERT_EQ(record_status, 0);
  UnpackAccount();
  // Balance 1 is that of the first insert, so the refused ones have not overwritten the record.
  EXPECT_EQ(account_file.unpacked.balance_30, 1);
  EXPECT_EQ(AccountsInAccountFile(), "100");
}

TEST_P(RecordManagerTest, UpdateReplacesTheRecordLastRead) {
  for (const char* account : {"100", "200", "300"}) AddAccount(account);
  SetAccountKey("200");
  AccountCall(kOpGetEqual);
  UnpackAccount();
  // Only this value changes; the others come from the record just read, and packing writes all of
  // them back.
  account_file.unpacked.balance_30 = -330;
  PackAccount();
  AccountCall(kOpUpdate);
  ASSERT_EQ(record_status, 0);
  // An update keeps the place in the file, so the record after "200" follows without a new keyed
  // read.
  AccountCall(kOpGetNext);
  UnpackAccount();
  EXPECT_EQ(Trimmed(account_file.unpacked.account_no), "300") << "the walk goes on after an update";
  // Read again from the file, since the buffer now holds "300" and could not prove that the change
  // was stored.
  SetAccountKey("200");
  AccountCall(kOpGetEqual);
  UnpackAccount();
  EXPECT_EQ(account_file.unpacked.balance_30, -330);
}

TEST_P(RecordManagerTest, AnUpdateToAnotherAccountsNumberIsRefused) {
  AddAccount("100", 1);
  AddAccount("200", 2);
  SetAccountKey("200");
  AccountCall(kOpGetEqual);
  // Writes the new number straight into the first 12 bytes of the record, where the key is, and
  // leaves the rest as read.
  WriteText(account_file.record_buffer, 0, 12, "100");
  AccountCall(kOpUpdate);
  EXPECT_NE(record_status, 0);
  // Both accounts are still there, so the refused update neither moved nor removed a record.
  EXPECT_EQ(AccountsInAccountFile(), "100,200");
}

TEST_P(RecordManagerTest, RecordsAreInTheFileAfterTheProgramStops) {
  AddAccount("100", -330);
  AddCharge("100", "Purchases", 12.5);
  test::AddPeriodCharge("100", "Posted", 7);
  AccountCall(kOpClose);
  TransactionCall(kOpClose);
  PeriodCall(kOpClose);
  // Stop ends the record manager as a whole, so the open that follows starts anew and the records
  // must come from what was stored.
  AccountCall(kOpStop);
  ASSERT_TRUE(test::OpenThreeFiles());
  SetAccountKey("100");
  AccountCall(kOpGetEqual);
  ASSERT_EQ(record_status, 0);
  UnpackAccount();
  EXPECT_EQ(account_file.unpacked.balance_30, -330);
  EXPECT_EQ(ChargesInTransactionFile(), "100:Purchases");
  EXPECT_EQ(test::ChargesInPeriodFile(), "100:Posted");
}

TEST_P(RecordManagerTest, AShortPositionBlockIsStatus23AndTouchesNothing) {
  // One byte short of the 128 that a position block needs.
  std::string block(127, ' ');
  std::string data = "data";
  std::string key = "MXVARACT.DAT0";
  int length = 0;
  int status = 0;
  // An open, a read, a write and a transaction call: the length of the block is checked whatever
  // the operation is.
  for (int op : {kOpOpen, kOpGetFirst, kOpInsert, kOpBeginTransaction}) {
    RecordManagerCall(op, status, block, data, length, key, 0);
    EXPECT_EQ(status, kStatusShortPositionBlock) << op;
  }
  // Block, data and length are as they were set above, so the refusal comes before any output is
  // written.
  EXPECT_EQ(block, std::string(127, ' '));
  EXPECT_EQ(data, "data");
  EXPECT_EQ(length, 0);
}

TEST_P(RecordManagerTest, TwoOpensOfOneFileKeepTheirOwnCursors) {
  for (const char* account : {"1", "2", "3"}) AddAccount(account);
  // This second open has its own block, buffer and key, sized as for the account file: 128, 242
  // and 12.
  std::string block(128, ' '), data(242, ' '), key(12, ' ');
  int length = 0, status = 0;
  OpenRecordPath(status, block, length, "MXVARACT.DAT");
  ASSERT_EQ(status, 0);
  AccountCall(kOpGetFirst);
  // The second cursor goes to "1", "2" and "3" while the first stays on "1". If they shared a
  // place, the Get Next on account_file would find no record instead of "2".
  RecordManagerCall(kOpGetFirst, status, block, data, length, key, 0);
  RecordManagerCall(kOpGetNext, status, block, data, length, key, 0);
  RecordManagerCall(kOpGetNext, status, block, data, length, key, 0);
  AccountCall(kOpGetNext);
  UnpackAccount();
  EXPECT_EQ(Trimmed(account_file.unpacked.account_no), "2");
  EXPECT_EQ(Trimmed(data.substr(0, 12)), "3");
  // Closes only the open that belongs to this block.
  RecordManagerCall(kOpClose, status, block, data, length, key, 0);
  AccountCall(kOpGetNext);
  EXPECT_EQ(record_status, 0) << "the other open stays usable";
}

TEST_P(RecordManagerTest, AClosedFileAnswersWithAStatusAndRefusesWrites) {
  AccountCall(kOpClose);
  AccountCall(kOpGetFirst);
  EXPECT_NE(record_status, 0);
  // A read on a closed file reports a status, but a failed write throws, so a caller that does not
  // look at record_status cannot lose a record unnoticed.
  EXPECT_THROW(AddAccount("1"), IoFailure);
}

TEST_P(RecordManagerTest, KeyNumbersOtherThanZeroAreRefused) {
  AddAccount("1");
  int status = 0;
  // Called directly because the key number, the last argument, is what varies here. Each file has
  // a single key, number 0.
  RecordManagerCall(kOpGetFirst, status, account_file.position_block, account_file.record_buffer,
                    account_file.data_length, account_file.key_buffer, 1);
  EXPECT_NE(status, 0);
  RecordManagerCall(kOpGetFirst, status, account_file.position_block, account_file.record_buffer,
                    account_file.data_length, account_file.key_buffer, 0x100);
  EXPECT_EQ(status, 0) << "only the low byte is sent";
}

// Opens that must fail: the program never creates a record file, and takes no file of another kind.
class RecordFileOpenTest : public ::testing::Test {
 protected:
  // Starts without files, since each test makes its own and a good one would hide a refusal.
  RecordFolder folder{RecordFolder::Start::kEmpty};
};

void WriteFile(const std::string& name, const std::string& bytes) {
  // Binary mode keeps the bytes as given, and the temporary stream has closed the file when the
  // function returns.
  std::ofstream(name, std::ios::binary) << bytes;
}

void MakeSqliteFile(const std::string& name, const std::string& sql) {
  // SQLite creates the file, and closing it here leaves no lock that could be the reason for a
  // refused open.
  sqlite3* db = nullptr;
  sqlite3_open(name.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(RecordFileOpenTest, AMissingFileDoesNotOpenAndIsNotCreated) {
  EXPECT_NE(OpenAccountFile(), 0);
  // An input stream never creates a file, so looking for it this way does not disturb the test.
  EXPECT_FALSE(std::ifstream("MXVARACT.DAT").good());
  CreateRecordFile("MXVARACT.DAT", {242, false});
  CreateRecordFile("MXVARTRN.DAT", {136, true});
  EXPECT_EQ(OpenAccountFile(), 0);
  EXPECT_EQ(OpenTransactionFile(), 0);
  // The store exists by now and holds the other two files, yet the period file is still neither
  // found nor added.
  EXPECT_NE(OpenPeriodFile(), 0);
  EXPECT_FALSE(std::ifstream("MXVARPRD.DAT").good());
  EXPECT_EQ(test::FileNames("."), "MXVAR.DB") << "the store holds the files";
}

TEST_F(RecordFileOpenTest, AFileThatIsNotOursDoesNotOpen) {
  struct Case {
    const char* what;
    const char* file;  // the file made: the store, or a record file of the older layout
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*make)();
  };
  const Case cases[] = {
      {"empty", "MXVARACT.DAT", [] { WriteFile("MXVARACT.DAT", ""); }},
      {"text", "MXVARACT.DAT", [] { WriteFile("MXVARACT.DAT", "1001,Smith Hardware\r\n"); }},
      {"not SQLite", "MXVARACT.DAT", [] { WriteFile("MXVARACT.DAT", std::string(8192, 'x')); }},
      {"another SQLite database", "MXVARACT.DAT",
       [] { MakeSqliteFile("MXVARACT.DAT", "CREATE TABLE records (key BLOB, record BLOB);"); }},
      {"our marker missing", "MXVARACT.DAT", [] {
         // Carries the application id, a version and a records table, so these alone must not be
         // enough for the file to be accepted.
         MakeSqliteFile("MXVARACT.DAT",
                        "PRAGMA application_id = " + std::to_string(kRecordFileApplicationId) +
                            "; PRAGMA user_version = 1;"
                        "CREATE TABLE records (key BLOB, sequence INTEGER, record BLOB);");
       }},
      {"a period file under the account file's name", "MXVAR.DB",
       [] { CreateRecordFile("MXVARACT.DAT", {100, true}); }},
      {"a directory", "MXVARACT.DAT", [] { std::filesystem::create_directory("MXVARACT.DAT"); }},
      {"an empty store", "MXVAR.DB", [] { WriteFile("MXVAR.DB", ""); }},
      {"a store of text", "MXVAR.DB", [] { WriteFile("MXVAR.DB", "1001,Smith Hardware\r\n"); }},
      {"another SQLite database as the store", "MXVAR.DB",
       [] { MakeSqliteFile("MXVAR.DB", "CREATE TABLE mxv_files (name TEXT);"); }},
      {"a store without our marker", "MXVAR.DB", [] {
         // Tables with the expected names do not make a store either.
         MakeSqliteFile("MXVAR.DB", "CREATE TABLE mxv_files (id INTEGER PRIMARY KEY, name TEXT,"
                                    " record_length INTEGER, duplicates INTEGER);"
                                    "CREATE TABLE mxv_moved (name TEXT);");
       }},
      {"a directory as the store", "MXVAR.DB",
       [] { std::filesystem::create_directory("MXVAR.DB"); }},
  };
  for (const Case& c : cases) {
    // Clears what the case before left, in both layouts. remove_all is used because it also takes
    // a directory and accepts a name that is not there.
    std::filesystem::remove_all("MXVARACT.DAT");
    std::filesystem::remove_all("MXVAR.DB");
    c.make();
    // A directory has no size to compare, so those cases check only the refusal.
    const bool regular = std::filesystem::is_regular_file(c.file);
    const auto size = regular ? std::filesystem::file_size(c.file) : 0;
    EXPECT_NE(OpenAccountFile(), 0) << c.what;
    // After a refused open the file must also refuse to be read.
    AccountCall(kOpGetFirst);
    EXPECT_NE(record_status, 0) << c.what;
    if (regular) {
      // An unchanged size shows that the attempt did not set up tables in a file that is not ours,
      // not even in an empty one.
      EXPECT_EQ(std::filesystem::file_size(c.file), size) << c.what;
    }
  }
}

TEST_F(RecordFileOpenTest, AFileInUseByAnotherProgramDoesNotOpen) {
  CreateRecordFile("MXVARACT.DAT", {242, false});
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open("MXVAR.DB", &other), SQLITE_OK);
  // Takes SQLite's exclusive lock on the store from a second connection, as another program would.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_NE(OpenAccountFile(), 0);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The same file opens once the lock is released, so the lock was the only reason for the
  // refusal, and the failed attempt does not prevent a later one.
  EXPECT_EQ(OpenAccountFile(), 0);
}

}  // namespace
}  // namespace mxv
