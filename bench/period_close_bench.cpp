// The period close over generated files: M accounts with N period records spread over them,
// filled in one batch, then closed by ClosePeriod: the folder backed up, then one batch that
// moves the period records into the history and ages the accounts. Prints records per second of
// the close and the peak memory of the run.
//   period_close_bench [ACCOUNTS] [PERIOD_RECORDS]   (e.g. 100000 1000000)
#include <cstdio>
#include <cstdlib>

#include "bench_support.h"
#include "records/account_file.h"
#include "records/history_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "reports/reset_period.h"

namespace {

using mxv::bench::Die;

// M accounts with every amount set, and N posted charges and payments, as one batch.
void Fill(long accounts, long period_records) {
  mxv::bench::InOneBatch([&] {
    for (long i = 0; i < accounts; ++i) {
      mxv::AccountValues a = mxv::bench::GeneratedAccount(i);
      a.period_charges = 25;
      a.balance_30 = 60;
      a.balance_60 = 10;
      a.balance_90 = 5;
      a.period_payments = 40;
      mxv::bench::InsertAccount(a);
    }
    for (long i = 0; i < period_records; ++i)
      mxv::bench::InsertPeriodRecord(mxv::bench::GeneratedPeriodRecord(i, accounts));
  });
}

void CheckClosed(long accounts, long period_records) {
  mxv::PeriodCall(mxv::kOpGetFirst);
  if (mxv::record_status == 0) Die("period records are left after the close");
  long aged = 0;
  for (mxv::AccountCall(mxv::kOpGetFirst); mxv::record_status == 0;
       mxv::AccountCall(mxv::kOpGetNext)) {
    mxv::UnpackAccount();
    const mxv::AccountValues& a = mxv::account_file.unpacked;
    if (a.period_charges != 0 || a.balance_30 != 25 || a.balance_60 != 60 || a.balance_90 != 15 ||
        a.period_payments != 0)
      Die("an account was not aged once");
    ++aged;
  }
  if (aged != accounts) Die("accounts went missing");
  long history = 0;
  for (mxv::HistoryCall(mxv::kOpGetFirst); mxv::record_status == 0;
       mxv::HistoryCall(mxv::kOpGetNext))
    ++history;
  if (history != period_records) Die("the history does not hold every period record");
}

}  // namespace

int main(int argc, char** argv) {
  const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
  const long period_records = argc > 2 ? std::atol(argv[2]) : 100000;
  if (accounts <= 0 || period_records < 0)
    Die("usage: period_close_bench [ACCOUNTS] [PERIOD_RECORDS]");
  mxv::bench::ScratchFolder folder;
  mxv::bench::CreateAndOpenRecordFiles();
  const double fill_seconds = mxv::bench::Seconds([&] { Fill(accounts, period_records); });
  const double close_seconds = mxv::bench::Seconds(mxv::ClosePeriod);
  CheckClosed(accounts, period_records);
  mxv::bench::CloseRecordFiles();

  const double records = static_cast<double>(accounts + period_records);
  std::printf("%ld accounts, %ld period records\n", accounts, period_records);
  std::printf("fill (one batch)    %8.2f s %12.0f records/s\n", fill_seconds,
              records / fill_seconds);
  std::printf("close (backup, batch)%7.2f s %12.0f records/s\n", close_seconds,
              records / close_seconds);
  std::printf("peak memory         %8ld KiB\n", mxv::bench::PeakKiB());
  return 0;
}
