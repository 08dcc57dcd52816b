#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "child_process.h"
#include "platform/io_failure.h"
#include "record_folder.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

constexpr int kAccounts = 300;

std::string AccountNo(int i) { return "A" + std::to_string(1000 + i); }

// From here on no file of this process may grow past limit bytes: writes beyond it fail
// with EFBIG, as on a full disk.
void LimitFileSize(long limit) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
  setrlimit(RLIMIT_FSIZE, &rl);
}

long SizeOf(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 ? st.st_size : 0;
}

// Runs write, expecting an IoFailure: "error=<number>", or "no failure".
std::string FailureOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const IoFailure& failure) {
    return "error=" + std::to_string(failure.error_number);
  }
  return "no failure";
}

// A batch that raises every account's balance and fails part way, once the journal reaches
// the limit; a caller that went on writing must be refused too, not written one by one.
std::string UpdatesFailingInTheMiddle() {
  LimitFileSize(16 * 1024);
  AccountCall(kOpBeginTransaction);
  int updated = 0;
  std::string failure = FailureOf([&] {
    for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext)) {
      UnpackAccount();
      account_file.unpacked.balance_30 += 1000;
      PackAccount();
      AccountCall(kOpUpdate);
      ++updated;
    }
  });
  std::string later = FailureOf([] { test::AddCharge(AccountNo(1), "after the failure", 1); });
  AccountCall(kOpEndTransaction);
  return std::string(updated > 0 && updated < kAccounts ? "part way" : "updated " +
                                                                            std::to_string(updated)) +
         " " + failure + " later " + later + " end " + (record_status != 0 ? "refused" : "0");
}

// A batch whose records all fit in memory, so that it is the commit that meets the limit.
std::string CommitFailing() {
  LimitFileSize(SizeOf("MXVAR.DB") + 48 * 1024);
  AccountCall(kOpBeginTransaction);
  std::string failure = FailureOf([] {
    for (int i = 0; i < 1500; ++i) {
      test::AddAccount("N" + std::to_string(i));
      test::AddCharge("N" + std::to_string(i), "new", i);
    }
  });
  if (failure != "no failure") return "failed before the end: " + failure;
  return "end " + FailureOf([] { AccountCall(kOpEndTransaction); });
}

// A single charge outside any batch, as charge entry writes it.
std::string OneInsertFailing() {
  LimitFileSize(1024);
  return "insert " + FailureOf([] { test::AddCharge(AccountNo(1), "typed in", 12.5); });
}

TEST(RecordDiskFullTest, AFailedWriteIsRaisedAndLeavesTheFilesWholeAndAsBefore) {
  struct Case {
    const char* what;
    std::string (*run)();
    std::string report;
  };
  const Case cases[] = {
      {"failing in the middle of a batch", UpdatesFailingInTheMiddle,
       "part way error=61 later error=61 end refused"},
      {"failing at the end of a batch", CommitFailing, "end error=61"},
      {"failing outside a batch", OneInsertFailing, "insert error=61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RecordFolder folder;
    ASSERT_TRUE(test::OpenThreeFiles());
    AccountCall(kOpBeginTransaction);
    for (int i = 0; i < kAccounts; ++i) test::AddAccount(AccountNo(i), i);
    test::AddCharge(AccountNo(1), "before", 1);
    AccountCall(kOpEndTransaction);
    AccountCall(kOpStop);

    EXPECT_EQ(test::RunInChild(
                  [&c] { return test::OpenThreeFiles() ? c.run() : std::string("open failed"); },
                  test::AfterReport::kExit),
              c.report);

    ASSERT_TRUE(test::OpenThreeFiles());
    int i = 0;
    for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext), ++i) {
      UnpackAccount();
      ASSERT_EQ(account_file.unpacked.account_no.substr(0, 5), AccountNo(i));
      ASSERT_EQ(account_file.unpacked.balance_30, i);
    }
    EXPECT_EQ(i, kAccounts);
    EXPECT_EQ(test::ChargesInTransactionFile(), AccountNo(1) + ":before");
    AccountCall(kOpStop);
    EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
  }
}

// Moving a folder of the older layout into the store needs room for the store; without it the
// open is a disk failure with its number, not a missing file, and the older files stay as they
// were, to be moved by a later open.
TEST(RecordDiskFullTest, AnOpenOnAFullDiskIsRaisedNotCalledMissing) {
  test::RecordFolder folder(test::RecordFolder::Start::kMadeEarlier);
  EXPECT_EQ(test::RunInChild(
                [] {
                  LimitFileSize(1);
                  return FailureOf([] { test::OpenThreeFiles(); });
                },
                test::AfterReport::kExit),
            "error=61");
  EXPECT_EQ(test::FileNames("."), "MXVARACT.DAT MXVARPRD.DAT MXVARTRN.DAT");
  ASSERT_TRUE(test::OpenThreeFiles());
  EXPECT_EQ(test::AccountsInAccountFile(), "A100,B200,ZZZZZZZZZZZZ");
  AccountCall(kOpStop);
}

}  // namespace
}  // namespace mxv
