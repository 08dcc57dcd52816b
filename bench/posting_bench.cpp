// Posting and interest charges over generated files, headless: M accounts with N pending
// charges and N pending payments, filled in one batch; then Process Charges, Process Payments
// and the interest charges over the M accounts (each one batch). Prints records per second of
// each run and the peak memory after each, which must not grow with N.
//   posting_bench [ACCOUNTS] [PENDING_PER_KIND]   (e.g. 100000 1000000)
// With MXV_DATABASE set the files are tables of that PostgreSQL database, which must hold none.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "platform/headless_platform.h"
#include "processing/interest_charges.h"
#include "processing/posting.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "store/record_database.h"

namespace {

using mxv::bench::Die;

// M accounts owing 50 from thirty days on, and N charges of 12.50 and N payments of 2 spread
// over them, as one batch.
void Fill(long accounts, long pending) {
  mxv::bench::InOneBatch([&] {
    mxv::bench::InsertOwingAccounts(accounts);
    for (long i = 0; i < 2 * pending; ++i) {
      mxv::TransactionValues& t = mxv::transaction_file.unpacked;
      t = mxv::TransactionValues{};
      t.account_no = mxv::bench::AccountNumber((i / 2) % accounts);
      t.name = "Customer";
      t.date = "12-01-26";
      t.reference = "INV" + std::to_string(i % 100000);
      t.description = "Generated";
      t.type = i % 2 == 0 ? "C" : "P";
      t.amount = i % 2 == 0 ? 12.5 : 2;
      t.tax_code = "07";
      mxv::PackTransaction();
      mxv::TransactionCall(mxv::kOpInsert);
    }
  });
}

// Every pending record posted once, and one interest charge per account left pending.
void Check(long accounts, long pending) {
  long periods = 0;
  for (mxv::PeriodCall(mxv::kOpGetFirst); mxv::record_status == 0;
       mxv::PeriodCall(mxv::kOpGetNext))
    ++periods;
  if (periods != 2 * pending) Die("not every pending record reached the period file");
  long interest = 0;
  for (mxv::TransactionCall(mxv::kOpGetFirst); mxv::record_status == 0;
       mxv::TransactionCall(mxv::kOpGetNext))
    ++interest;
  if (interest != accounts) Die("not one interest charge per account");
}

struct Phase {
  double seconds;
  long peak_kib;
};

Phase Measure(const std::function<void()>& run) {
  const double seconds = mxv::bench::Seconds(run);
  return {seconds, mxv::bench::PeakKiB()};
}

void Print(const char* what, const Phase& phase, double records) {
  std::printf("%-22s %8.3f s %12.0f records/s   peak %8ld KiB\n", what, phase.seconds,
              records / phase.seconds, phase.peak_kib);
}

}  // namespace

int main(int argc, char** argv) {
  const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
  const long pending = argc > 2 ? std::atol(argv[2]) : 100000;
  if (accounts <= 0 || pending < 0) Die("usage: posting_bench [ACCOUNTS] [PENDING_PER_KIND]");
  mxv::UseRecordDatabaseOfEnvironment();
  mxv::bench::ScratchFolder folder;
  mxv::bench::CreateAndOpenRecordFiles();

  mxv::HeadlessPlatform headless;
  headless.Install();
  mxv::today = "12-22-2026";
  mxv::status_flags.charges_report_printed = "Y";
  mxv::status_flags.payments_report_printed = "Y";
  // A key for each posting's total box; interest charges: yes, the stored rate, today's date,
  // and a key for its total.
  headless.keyboard.Add("  Y{Enter}{Enter}{Enter} ");

  const double all = static_cast<double>(accounts + 2 * pending);
  const Phase fill = Measure([&] { Fill(accounts, pending); });
  // Each posting run walks every pending record, of both kinds.
  const Phase charges = Measure(mxv::ProcessCharges);
  const Phase payments = Measure(mxv::ProcessPayments);
  const Phase interest = Measure(mxv::CreateInterestCharges);
  Check(accounts, pending);

  mxv::bench::CloseRecordFiles();
  mxv::platform() = mxv::Platform{};

  std::printf("%ld accounts, %ld pending charges and %ld pending payments\n", accounts, pending,
              pending);
  Print("fill (one batch)", fill, all);
  Print("process charges", charges, static_cast<double>(2 * pending));
  Print("process payments", payments, static_cast<double>(pending));
  Print("interest charges", interest, static_cast<double>(accounts));
  return 0;
}
