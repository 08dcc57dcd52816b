// The whole program killed with SIGKILL in the middle of Process Charges or Process Payments:
// after a restart every pending record is either still pending or posted exactly once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "killed_run.h"
#include "posting_folder.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

constexpr int kAccounts = 400;
constexpr int kCharges = 12000;
constexpr int kPayments = 12000;

// What was entered before the run, in whole currency units so that every sum is exact.
struct Entered {
  double charges = 0;   // amount + tax + other of every charge
  double payments = 0;  // amount of every payment
  double aged = 0;      // 30 + 60 + 90 days over all accounts
};

Entered FillWithPending(const DataFolder& folder) {
  Entered entered;
  std::vector<AccountValues> accounts;
  for (int i = 0; i < kAccounts; ++i) {
    accounts.push_back(AgedAccount("A" + std::to_string(10000 + i), 100, 100, 100));
    entered.aged += 300;
  }
  std::vector<TransactionValues> pending;
  for (int i = 0; i < kCharges + kPayments; ++i) {
    const std::string account_no = "A" + std::to_string(10000 + i % kAccounts);
    const double amount = 1 + i % 9;
    if (i % 2 == 0) {
      pending.push_back(PendingRecord(account_no, "C", amount, i % 4 == 0 ? 1 : 0, 2));
      entered.charges += pending.back().amount + pending.back().tax_amount + 2;
    } else {
      pending.push_back(PendingRecord(account_no, "P", amount));
      entered.payments += amount;
    }
  }
  FillFolder(folder, accounts, pending, StatusLine("Y", "Y"));
  return entered;
}

struct CrashCase {
  const char* name;
  const char* keys;  // title, then the menu and its Process item
  bool charges;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class PostingCrash : public testing::TestWithParam<CrashCase> {};

TEST_P(PostingCrash, EveryRecordIsStillPendingOrPostedOnce) {
  const CrashCase& c = GetParam();
  int interrupted = 0;
  // Killed as soon as the batch writes, a little later, and late or after the end.
  for (std::uintmax_t kill_at : {std::uintmax_t{1}, std::uintmax_t{64} << 10,
                                 std::uintmax_t{1} << 20, std::uintmax_t{64} << 20}) {
    SCOPED_TRACE("killed at " + std::to_string(kill_at) + " journal bytes");
    DataFolder folder(DataFolder::Start::kEmpty);
    const Entered entered = FillWithPending(folder);
    ASSERT_EQ(JournalBytes(folder), 0u) << "the files were left with a journal before the run";

    const bool killed = RunAndKill(folder, c.keys, kill_at);
    // The restart: the program opens the files and is left again at once.
    RunResult restart = RunProgram(folder, "{Enter}6");
    ASSERT_EQ(restart.exit_status, 0) << restart.error_output;
    const FolderTotals after = ReadTotals(folder);

    EXPECT_EQ(after.accounts, kAccounts);
    EXPECT_EQ(after.periods + after.pending_charges + after.pending_payments, kCharges + kPayments);
    EXPECT_EQ(after.period_charges + after.pending_charge_total, entered.charges);
    EXPECT_EQ(after.period_payments + after.pending_payment_total, entered.payments);
    EXPECT_EQ(after.aged + after.period_payments, entered.aged);
    // One batch: all of the run or none of it.
    const int pending = c.charges ? after.pending_charges : after.pending_payments;
    const int untouched = c.charges ? after.pending_payments : after.pending_charges;
    EXPECT_TRUE(pending == 0 || pending == (c.charges ? kCharges : kPayments)) << pending;
    EXPECT_EQ(untouched, c.charges ? kPayments : kCharges);
    EXPECT_EQ(after.periods, (c.charges ? kCharges : kPayments) - pending);
    if (killed && pending != 0) ++interrupted;
  }
  // Without a run stopped part-way the test would prove nothing.
  EXPECT_GT(interrupted, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, PostingCrash,
                         testing::Values(CrashCase{"ProcessCharges", "{Enter}15", true},
                                         CrashCase{"ProcessPayments", "{Enter}24", false}),
                         [](const testing::TestParamInfo<CrashCase>& run) {
                           return std::string(run.param.name);
                         });

}  // namespace
}  // namespace mxv::test
