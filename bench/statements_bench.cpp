// Statements and the period report over generated files: M accounts with N period records
// spread over them, printed to a printer that only counts lines. Prints records per second of
// each run and the peak memory.
//   statements_bench [ACCOUNTS] [PERIOD_RECORDS]   (e.g. 100000 1000000)
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/headless_platform.h"
#include "platform/record_engine.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "reports/period_report.h"
#include "reports/statements.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"

namespace {

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "statements_bench: %s\n", what);
  std::exit(1);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string AccountNumber(long i) {
  char number[24];
  std::snprintf(number, sizeof number, "C%08ld", i);
  return number;
}

// Counts what it is given and keeps none of it.
class CountingPrinter : public mxv::Printer {
 public:
  void BeginJob() override {}
  void PrintLine(std::string_view line) override {
    ++lines;
    bytes += line.size() + 2;
  }
  void EndJob() override {}
  long lines = 0;
  long bytes = 0;
};

// M accounts, each with a balance brought forward, and N taxed charges and payments spread over
// them, as one batch.
void Fill(long accounts, long period_records) {
  mxv::AccountCall(mxv::kOpBeginTransaction);
  for (long i = 0; i < accounts; ++i) {
    mxv::AccountValues& a = mxv::account_file.unpacked;
    a = mxv::AccountValues{};
    a.account_no = AccountNumber(i);
    a.name = "Customer " + std::to_string(i);
    a.address_1 = std::to_string(i) + " Main Street";
    a.address_2 = "Springfield IL 62701";
    a.balance_30 = 60;
    a.period_charges = 25;
    a.period_payments = 40;
    a.tax_code = "07";
    a.label_flag = a.interest_flag = "Y";
    mxv::PackAccount();
    mxv::AccountCall(mxv::kOpInsert);
    if (mxv::record_status != 0) Die("an account insert was refused");
  }
  for (long i = 0; i < period_records; ++i) {
    mxv::TransactionValues& t = mxv::transaction_file.unpacked;
    t = mxv::TransactionValues{};
    t.account_no = AccountNumber(i % accounts);
    t.date = "12-01-26";
    t.reference = "INV" + std::to_string(i % 100000);
    t.description = "Generated charge";
    t.type = i % 3 == 0 ? "P" : "C";
    t.amount = 12.5;
    t.tax_amount = t.type == "C" ? 0.75 : 0;
    t.tax_code = std::to_string(i % 12);
    mxv::PackPeriodFromTransaction();
    mxv::PeriodCall(mxv::kOpInsert);
  }
  mxv::AccountCall(mxv::kOpEndTransaction);
  if (mxv::record_status != 0) Die("the fill did not commit");
}

// Runs print with the keys that answer its questions with their defaults; its seconds.
double TimedRun(mxv::HeadlessPlatform& headless, const char* keys, void (*print)()) {
  headless.keyboard.Add(keys);
  const auto start = std::chrono::steady_clock::now();
  print();
  const double seconds = SecondsSince(start);
  if (headless.keyboard.Remaining() != 0) Die("a question was not asked");
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
  const long period_records = argc > 2 ? std::atol(argv[2]) : 100000;
  if (accounts <= 0 || period_records < 0)
    Die("usage: statements_bench [ACCOUNTS] [PERIOD_RECORDS]");
  std::string folder = (std::filesystem::temp_directory_path() / "mxv-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) Die("no temporary folder");
  std::filesystem::current_path(folder);
  mxv::CreateRecordFile("MXVARACT.DAT", {mxv::kAccountRecordLength, false});
  mxv::CreateRecordFile("MXVARTRN.DAT", {mxv::kTransactionRecordLength, true});
  mxv::CreateRecordFile("MXVARPRD.DAT", {mxv::kPeriodRecordLength, true});
  if (mxv::OpenAccountFile() != 0 || mxv::OpenTransactionFile() != 0 || mxv::OpenPeriodFile() != 0)
    Die("the record files do not open");

  mxv::HeadlessPlatform headless;
  headless.Install();
  CountingPrinter printer;
  mxv::platform().display = nullptr;  // no screen copies kept
  mxv::platform().printer = &printer;
  mxv::today = "12-22-2026";
  mxv::company_lines.lines[1] = "ACME HARDWARE SUPPLY";
  mxv::company_lines.lines[2] = "123 Main Street";
  mxv::company_lines.lines[3] = "Springfield, IL 62701";
  mxv::company_lines.lines[7] = "Thank you for your business!";

  auto start = std::chrono::steady_clock::now();
  Fill(accounts, period_records);
  const double fill_seconds = SecondsSince(start);

  // Beginning account, print date, minimum, ready: all by Enter.
  const double statements_seconds =
      TimedRun(headless, "{Enter}{Enter}{Enter}{Enter}", mxv::PrintStatements);
  const long statement_lines = printer.lines;
  if (mxv::status_flags.statements_printed != "Y") Die("the statements did not complete");
  const double period_seconds = TimedRun(headless, "{Enter}", mxv::PrintPeriodReport);
  if (mxv::status_flags.period_report_printed != "Y") Die("the period report did not complete");

  mxv::AccountCall(mxv::kOpClose);
  mxv::TransactionCall(mxv::kOpClose);
  mxv::PeriodCall(mxv::kOpClose);
  mxv::AccountCall(mxv::kOpStop);
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double records = static_cast<double>(accounts + period_records);
  std::printf("%ld accounts, %ld period records\n", accounts, period_records);
  std::printf("fill (one batch)    %8.2f s %12.0f records/s\n", fill_seconds,
              records / fill_seconds);
  std::printf("statements          %8.2f s %12.0f records/s %12ld lines\n", statements_seconds,
              records / statements_seconds, statement_lines);
  std::printf("period report       %8.2f s %12.0f records/s %12ld lines\n", period_seconds,
              static_cast<double>(period_records) / period_seconds,
              printer.lines - statement_lines);
  std::printf("peak memory         %8ld KiB\n", usage.ru_maxrss);
  return 0;
}
