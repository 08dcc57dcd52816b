// The whole program killed at many points of a batch and of its commit, then the folder opened
// where it lies, renamed and opened, and copied elsewhere and the copy opened: every time the
// books are entirely those before the batch or entirely those after it, and the store is whole.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "posting_folder.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "platform/io_failure.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kAccounts = 2000, kPending = 20000, kPeriodRecords = 10000;
const std::string kAllPrinted = "\"Y\",\"Y\",\"Y\",\"Y\",.01\r\n";

// Every record of the three files in key order, as a count and a digest of their bytes; or why
// they could not be read.
std::string Books(const std::string& path) {
  CurrentDirectory in_folder(path);
  std::size_t records = 0;
  std::size_t digest = 0;
  const auto walk = [&](void (*call)(int), const std::string& buffer) {
    for (call(kOpGetFirst); record_status == 0; call(kOpGetNext)) {
      ++records;
      digest = digest * 1000003 ^ std::hash<std::string>{}(buffer);
    }
  };
  std::string books;
  try {
    if (OpenAccountFile() != 0 || OpenTransactionFile() != 0 || OpenPeriodFile() != 0) {
      books = "a file did not open";
    } else {
      walk(AccountCall, account_file.record_buffer);
      walk(TransactionCall, transaction_file.record_buffer);
      walk(PeriodCall, period_file.record_buffer);
      books = std::to_string(records) + " records, digest " + std::to_string(digest);
    }
  } catch (const IoFailure& failure) {
    books = std::string("failure: ") + failure.what();
  }
  AccountCall(kOpStop);
  return books;
}

std::string IntegrityOfStore(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2((path + "/MXVAR.DB").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    result = check != nullptr && sqlite3_step(check) == SQLITE_ROW
                 ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                 : sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

// A folder with work for every batch: aged accounts with period totals, pending charges and
// payments, and posted period records.
void Fill(const DataFolder& folder) {
  std::vector<AccountValues> accounts;
  for (int i = 0; i < kAccounts; ++i) {
    accounts.push_back(AgedAccount("A" + std::to_string(10000 + i), 10, 20, 30));
    accounts.back().period_charges = 25;
    accounts.back().period_payments = 5;
  }
  std::vector<TransactionValues> pending, posted;
  for (int i = 0; i < kPending; ++i)
    pending.push_back(PendingRecord("A" + std::to_string(10000 + i % kAccounts),
                                    i % 2 ? "P" : "C", 1 + i % 9, i % 3));
  for (int i = 0; i < kPeriodRecords; ++i)
    posted.push_back(PendingRecord("A" + std::to_string(10000 + i % kAccounts), "C", 2));
  FillFolder(folder, accounts, pending, kAllPrinted, posted);
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct Batch {
  const char* name;
  const char* keys;  // title, then the menu and its item
};

void PrintTo(const Batch& batch, std::ostream* out) { *out << batch.name; }

class MovedFolderCrash : public testing::TestWithParam<Batch> {
 protected:
  static void SetUpTestSuite() {
    filled_ = new DataFolder(DataFolder::Start::kEmpty);
    Fill(*filled_);
    before_ = new std::string(Books(filled_->path()));
  }
  static void TearDownTestSuite() {
    delete filled_;
    delete before_;
  }
  static DataFolder* filled_;
  static std::string* before_;
};

DataFolder* MovedFolderCrash::filled_ = nullptr;
std::string* MovedFolderCrash::before_ = nullptr;

TEST_P(MovedFolderCrash, EveryOpenOfTheKilledFolderFindsTheBooksBeforeOrAfter) {
  const Batch& batch = GetParam();
  std::string after;
  {
    DataFolder done(DataFolder::Start::kEmpty);
    CopyFolder(filled_->path(), done.path());
    RunResult run = RunProgram(done, batch.keys);
    ASSERT_EQ(run.exit_status, 3) << run.error_output;  // the keys ran out at the menu
    after = Books(done.path());
    ASSERT_NE(after, *before_);
  }
  // Kill points: doubling from the first change of the batch until a run gets through, then
  // halving the stretch before that, where the commit lies, down to the batch's last change.
  int before_seen = 0, after_seen = 0, kills = 0;
  const auto run_killed_at = [&](std::uint64_t n) {
    SCOPED_TRACE("killed after change " + std::to_string(n));
    DataFolder killed(DataFolder::Start::kEmpty), renamed(DataFolder::Start::kEmpty),
        copied(DataFolder::Start::kEmpty);
    CopyFolder(filled_->path(), killed.path());
    RunOptions options;
    options.keys = batch.keys;
    options.env = {{"MXV_KILL_AFTER_FILE_CHANGE", std::to_string(n)}};
    const bool was_killed = RunProgram(killed, options).exit_status == 128 + 9;
    if (!was_killed) return false;
    ++kills;
    CopyFolder(killed.path(), renamed.path());
    CopyFolder(killed.path(), copied.path());
    const std::string moved = renamed.scratch() + "/moved";
    fs::rename(renamed.path(), moved);

    RunResult restart = RunProgram(killed, "{Enter}6");
    EXPECT_EQ(restart.exit_status, 0) << restart.error_output;
    for (const std::string& path : {killed.path(), moved, copied.path()}) {
      const std::string books = Books(path);
      EXPECT_TRUE(books == *before_ || books == after)
          << path << ": " << books << "; before " << *before_ << "; after " << after;
      before_seen += books == *before_;
      after_seen += books == after;
      EXPECT_EQ(IntegrityOfStore(path), "ok") << path;
    }
    return true;
  };
  std::uint64_t killed = 0, through = 1;
  for (; run_killed_at(through); through *= 2) killed = through;
  while (through - killed > 1) {
    const std::uint64_t n = killed + (through - killed) / 2;
    (run_killed_at(n) ? killed : through) = n;
  }
  std::printf("%s: killed at %d points, the last after change %llu\n", batch.name, kills,
              static_cast<unsigned long long>(killed));
  // Without kills on both sides of the commit the test would prove little.
  EXPECT_GT(before_seen, 0);
  EXPECT_GT(after_seen, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, MovedFolderCrash,
    testing::Values(Batch{"ProcessCharges", "{Enter}15"},
                    Batch{"InterestCharges", "{Enter}13Y{Enter}{Enter}{Enter}"},
                    Batch{"PeriodClose", "{Enter}45Y{Enter}"}),
    [](const testing::TestParamInfo<Batch>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace mxv::test
