// Folders of the older layout, one SQLite database per record file, as mxvfile init and load
// made them before the store: moved into the store on their first open, with every record, after
// any batch a crash left unfinished in them has been rolled back where they lie.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "record_folder.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "store/record_vfs.h"

namespace mxv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMovedNames = "MXVAR.DB MXVARACT.DAT.old MXVARPRD.DAT.old MXVARTRN.DAT.old";

std::string Count(void (*call)(int)) {
  int n = 0;
  for (call(kOpGetFirst); record_status == 0; call(kOpGetNext)) ++n;
  return std::to_string(n);
}

// The number of records in each file, opened through the record manager.
std::string Counts() {
  if (!test::OpenThreeFiles()) return "open failed";
  std::string counts = Count(AccountCall) + " " + Count(TransactionCall) + " " + Count(PeriodCall);
  AccountCall(kOpStop);
  return counts;
}

int Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

TEST(OlderLayoutTest, AFolderOfThreeFilesMovesIntoTheStoreWithEveryRecordOnce) {
  test::RecordFolder folder(test::RecordFolder::Start::kMadeEarlier);
  ASSERT_TRUE(test::OpenThreeFiles());
  EXPECT_EQ(test::AccountsInAccountFile(), "A100,B200,ZZZZZZZZZZZZ");
  AccountCall(kOpStop);
  EXPECT_EQ(test::FileNames("."), kMovedNames);
  EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
  // Opened again from the store: nothing doubled, and entry order still follows the sequence.
  EXPECT_EQ(Counts(), "3 4 3");
  ASSERT_TRUE(test::OpenThreeFiles());
  test::AddCharge("A100", "later", 1);
  EXPECT_NE(test::ChargesInTransactionFile().find(":Payment on account,A100:later,B200:"),
            std::string::npos)
      << test::ChargesInTransactionFile();
}

// A move that stopped after the store was in place and before the older files were renamed:
// the next open renames them and takes nothing from them twice.
TEST(OlderLayoutTest, AMoveStoppedBeforeTheRenamesIsFinishedByTheNextOpen) {
  test::RecordFolder folder(test::RecordFolder::Start::kMadeEarlier);
  ASSERT_EQ(Counts(), "3 4 3");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("MXVAR.DB", &db), SQLITE_OK);
  for (const char* name : {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT"}) {
    fs::rename(std::string(name) + ".old", name);
    EXPECT_EQ(Exec(db, std::string("INSERT INTO mxv_moved VALUES ('") + name + "')"), SQLITE_OK);
  }
  sqlite3_close(db);
  EXPECT_EQ(Counts(), "3 4 3");
  EXPECT_EQ(test::FileNames("."), kMovedNames);
}

// The kind of record the child adds to each older file: the file, its record length, the
// sequence its added records start at.
struct AddedRecords {
  const char* schema;
  int record_length;
  int first_sequence;
};

// In the older layout: a batch across the three files, with a page cache so small that the
// files are written long before the commit; the process kills itself after its nth change
// to a file. "committed" when it got through.
std::string OlderBatchKilledAt(std::uint64_t n) {
  return test::RunInChild(
      [n] {
        KillAfterFileChange(n);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2("MXVARACT.DAT", &db, SQLITE_OPEN_READWRITE, RecordVfsName()) !=
            SQLITE_OK)
          return std::string("open failed");
        std::string sql =
            "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA cache_size = 8;"
            "ATTACH 'MXVARTRN.DAT' AS t; ATTACH 'MXVARPRD.DAT' AS p;"
            "PRAGMA t.cache_size = 8; PRAGMA p.cache_size = 8; BEGIN;";
        for (const AddedRecords& added :
             {AddedRecords{"main", kAccountRecordLength, 0},
              AddedRecords{"t", kTransactionRecordLength, 100},
              AddedRecords{"p", kPeriodRecordLength, 100}}) {
          sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                 "INSERT INTO " + std::string(added.schema) +
                 ".records SELECT CAST(printf('X%011d', i) AS BLOB), i * " +
                 (added.first_sequence ? "1 + " + std::to_string(added.first_sequence) : "0") +
                 ", CAST(printf('X%011d%" + std::to_string(added.record_length - 12) +
                 "s', i, '') AS BLOB) FROM n;";
        }
        const bool done = Exec(db, sql + "COMMIT;") == SQLITE_OK;
        std::string reason = sqlite3_errmsg(db);
        sqlite3_close(db);
        return done ? std::string("committed") : "failed: " + reason;
      },
      test::AfterReport::kExit);
}

TEST(OlderLayoutTest, ABatchKilledInAnOlderFolderIsUndoneInPlaceBeforeTheMove) {
  int undone = 0;
  std::uint64_t n = 1;
  for (std::uint64_t step = 1;; n += step, step += step / 2 + 1) {
    SCOPED_TRACE("killed after change " + std::to_string(n));
    test::RecordFolder folder(test::RecordFolder::Start::kMadeEarlier);
    const std::string report = OlderBatchKilledAt(n);
    const std::string counts = Counts();
    if (report == "committed") {
      EXPECT_EQ(counts, "1503 1504 1503");
      EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
      break;
    }
    ASSERT_EQ(report, "") << "the child ended without being killed";
    EXPECT_TRUE(counts == "3 4 3" || counts == "1503 1504 1503") << counts;
    EXPECT_EQ(test::FileNames("."), kMovedNames) << "every journal played back and gone";
    EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
    undone += counts == "3 4 3";
  }
  EXPECT_GT(undone, 3) << "the kills landed before the commit was whole";
}

}  // namespace
}  // namespace mxv
