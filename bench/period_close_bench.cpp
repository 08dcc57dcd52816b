// The period close over generated files: M accounts with N period records spread over them,
// filled in one batch, then emptied and aged by ClosePeriod (one batch). Prints records per
// second of the close and the peak memory of the run.
//   period_close_bench [ACCOUNTS] [PERIOD_RECORDS]   (e.g. 100000 1000000)
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/record_engine.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "reports/reset_period.h"

namespace {

[[noreturn]] void Die(const char* what) {
  std::fprintf(stderr, "period_close_bench: %s\n", what);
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

// M accounts with every amount set, and N posted charges and payments, as one batch.
void Fill(long accounts, long period_records) {
  mxv::AccountCall(mxv::kOpBeginTransaction);
  for (long i = 0; i < accounts; ++i) {
    mxv::AccountValues& a = mxv::account_file.unpacked;
    a = mxv::AccountValues{};
    a.account_no = AccountNumber(i);
    a.name = "Customer " + std::to_string(i);
    a.period_charges = 25;
    a.balance_30 = 60;
    a.balance_60 = 10;
    a.balance_90 = 5;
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
    t.tax_code = "07";
    mxv::PackPeriodFromTransaction();
    mxv::PeriodCall(mxv::kOpInsert);
  }
  mxv::AccountCall(mxv::kOpEndTransaction);
  if (mxv::record_status != 0) Die("the fill did not commit");
}

void CheckClosed(long accounts) {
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
}

}  // namespace

int main(int argc, char** argv) {
  const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
  const long period_records = argc > 2 ? std::atol(argv[2]) : 100000;
  if (accounts <= 0 || period_records < 0)
    Die("usage: period_close_bench [ACCOUNTS] [PERIOD_RECORDS]");
  std::string folder = (std::filesystem::temp_directory_path() / "mxv-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) Die("no temporary folder");
  std::filesystem::current_path(folder);
  mxv::CreateRecordFile("MXVARACT.DAT", {mxv::kAccountRecordLength, false});
  mxv::CreateRecordFile("MXVARTRN.DAT", {mxv::kTransactionRecordLength, true});
  mxv::CreateRecordFile("MXVARPRD.DAT", {mxv::kPeriodRecordLength, true});
  if (mxv::OpenAccountFile() != 0 || mxv::OpenTransactionFile() != 0 || mxv::OpenPeriodFile() != 0)
    Die("the record files do not open");

  auto start = std::chrono::steady_clock::now();
  Fill(accounts, period_records);
  const double fill_seconds = SecondsSince(start);

  start = std::chrono::steady_clock::now();
  mxv::ClosePeriod();
  const double close_seconds = SecondsSince(start);
  CheckClosed(accounts);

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
  std::printf("close (one batch)   %8.2f s %12.0f records/s\n", close_seconds,
              records / close_seconds);
  std::printf("peak memory         %8ld KiB\n", usage.ru_maxrss);
  return 0;
}
