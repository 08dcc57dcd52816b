// Statements and the period report over generated files: M accounts with N period records
// spread over them, printed to a printer that only counts lines, or to the destination an
// MXV_PRINTER setting names. Prints records per second of each run and the peak memory.
//   statements_bench [ACCOUNTS] [PERIOD_RECORDS] [DESTINATION]
//   (e.g. 100000 1000000 file:/tmp/out.txt, or 'pipe:dd of=/dev/null status=none')
// With MXV_DATABASE set the files are tables of that PostgreSQL database, which must hold none.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "bench_support.h"
#include "platform/headless_platform.h"
#include "platform/printer_destination.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "reports/period_report.h"
#include "reports/statements.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "store/record_database.h"

namespace {

using mxv::bench::Die;

// Counts what it is given and hands it on to target (when there is one), keeping none of it.
class CountingPrinter : public mxv::Printer {
 public:
  explicit CountingPrinter(std::unique_ptr<mxv::Printer> target) : target_(std::move(target)) {}
  void BeginJob() override {
    if (target_) target_->BeginJob();
  }
  void PrintLine(std::string_view line) override {
    ++lines;
    if (target_) target_->PrintLine(line);
  }
  void EndJob() override {
    if (target_) target_->EndJob();
  }
  long lines = 0;

 private:
  std::unique_ptr<mxv::Printer> target_;
};

// M accounts, each with a balance brought forward, and N taxed charges and payments spread over
// them, as one batch.
void Fill(long accounts, long period_records) {
  mxv::bench::InOneBatch([&] {
    for (long i = 0; i < accounts; ++i) {
      mxv::AccountValues a = mxv::bench::GeneratedAccount(i);
      a.address_1 = std::to_string(i) + " Main Street";
      a.address_2 = "Springfield IL 62701";
      a.balance_30 = 60;
      a.period_charges = 25;
      a.period_payments = 40;
      mxv::bench::InsertAccount(a);
    }
    for (long i = 0; i < period_records; ++i) {
      mxv::TransactionValues t = mxv::bench::GeneratedPeriodRecord(i, accounts);
      t.tax_amount = t.type == "C" ? 0.75 : 0;
      t.tax_code = std::to_string(i % 12);
      mxv::bench::InsertPeriodRecord(t);
    }
  });
}

// Runs print with the keys that answer its questions with their defaults; its seconds.
double TimedRun(mxv::HeadlessPlatform& headless, const char* keys, void (*print)()) {
  headless.keyboard.Add(keys);
  const double seconds = mxv::bench::Seconds(print);
  if (headless.keyboard.Remaining() != 0) Die("a question was not asked");
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
  const long period_records = argc > 2 ? std::atol(argv[2]) : 100000;
  const char* destination = argc > 3 ? argv[3] : nullptr;
  if (accounts <= 0 || period_records < 0)
    Die("usage: statements_bench [ACCOUNTS] [PERIOD_RECORDS] [DESTINATION]");
  mxv::UseRecordDatabaseOfEnvironment();
  mxv::bench::ScratchFolder folder;
  mxv::bench::CreateAndOpenRecordFiles();

  mxv::HeadlessPlatform headless;
  headless.Install();
  CountingPrinter printer(destination ? mxv::PrinterFromSetting(destination) : nullptr);
  mxv::platform().display = nullptr;  // no screen copies kept
  mxv::platform().printer = &printer;
  mxv::today = "12-22-2026";
  mxv::company_lines.lines[1] = "ACME HARDWARE SUPPLY";
  mxv::company_lines.lines[2] = "123 Main Street";
  mxv::company_lines.lines[3] = "Springfield, IL 62701";
  mxv::company_lines.lines[7] = "Thank you for your business!";

  const double fill_seconds = mxv::bench::Seconds([&] { Fill(accounts, period_records); });

  // Beginning account, print date, minimum, ready: all by Enter.
  const double statements_seconds =
      TimedRun(headless, "{Enter}{Enter}{Enter}{Enter}", mxv::PrintStatements);
  const long statement_lines = printer.lines;
  if (mxv::status_flags.statements_printed != "Y") Die("the statements did not complete");
  const double period_seconds = TimedRun(headless, "{Enter}", mxv::PrintPeriodReport);
  if (mxv::status_flags.period_report_printed != "Y") Die("the period report did not complete");

  mxv::bench::CloseRecordFiles();

  const double records = static_cast<double>(accounts + period_records);
  std::printf("%ld accounts, %ld period records\n", accounts, period_records);
  std::printf("fill (one batch)    %8.3f s %12.0f records/s\n", fill_seconds,
              records / fill_seconds);
  std::printf("statements          %8.3f s %12.0f records/s %12ld lines\n", statements_seconds,
              records / statements_seconds, statement_lines);
  std::printf("period report       %8.3f s %12.0f records/s %12ld lines\n", period_seconds,
              static_cast<double>(period_records) / period_seconds,
              printer.lines - statement_lines);
  std::printf("peak memory         %8ld KiB\n", mxv::bench::PeakKiB());
  return 0;
}
