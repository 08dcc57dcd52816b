/*
 * Prepares the record files a benchmark works on, fills them, and takes its time and memory
 * figures. The files are named without a path, so a run enters its scratch folder first, then
 * creates and opens them, fills them inside one batch and closes them at the end. An insert goes
 * through the file's shared unpacked values, one record at a time, and the outcome of a call is
 * read from the global record_status.
 */
#include "bench_support.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "store/record_engine.h"
#include "records/history_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"

namespace mxv::bench {

void Die(const char* what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
  std::exit(1);
}

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X's in place, so path_ ends up holding the real name that the
  // destructor removes.
  path_ = (std::filesystem::temp_directory_path() / "mxv-bench-XXXXXX").string();
  if (mkdtemp(path_.data()) == nullptr) Die("no temporary folder");
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  // Step out first, so that the folder being removed is not the current directory.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(path_);
}

void CreateAndOpenRecordFiles() {
  CreateRecordFile("MXVARACT.DAT", {kAccountRecordLength, false});
  CreateRecordFile("MXVARTRN.DAT", {kTransactionRecordLength, true});
  CreateRecordFile("MXVARPRD.DAT", {kPeriodRecordLength, true});
  OpenRecordFiles();
}

void OpenRecordFiles() {
  // The history is made by its open, as the program makes it in a folder without one.
  if (OpenAccountFile() != 0 || OpenTransactionFile() != 0 || OpenPeriodFile() != 0 ||
      OpenHistoryFile() != 0)
    Die("the record files do not open");
}

void CloseRecordFiles() {
  AccountCall(kOpClose);
  TransactionCall(kOpClose);
  PeriodCall(kOpClose);
  HistoryCall(kOpClose);
  AccountCall(kOpStop);
}

void InOneBatch(const std::function<void()>& writes) {
  AccountCall(kOpBeginTransaction);
  writes();
  AccountCall(kOpEndTransaction);
  // This is the status of End Transaction; writes has to look at record_status itself after an
  // insert, as InsertAccount does.
  if (record_status != 0) Die("the fill did not commit");
}

std::string AccountNumber(long i) {
  char number[24];
  // Zero padding makes text order follow number order: 42 gives C00000042, which sorts before
  // C00000100.
  std::snprintf(number, sizeof number, "C%08ld", i);
  return number;
}

AccountValues GeneratedAccount(long i) {
  AccountValues a;
  a.account_no = AccountNumber(i);
  a.name = "Customer " + std::to_string(i);
  a.tax_code = "07";
  a.label_flag = a.interest_flag = "Y";
  return a;
}

void InsertAccount(const AccountValues& account) {
  account_file.unpacked = account;
  PackAccount();
  AccountCall(kOpInsert);
  if (record_status != 0) Die("an account insert was refused");
}

void InsertOwingAccounts(long count) {
  for (long i = 0; i < count; ++i) {
    AccountValues a = GeneratedAccount(i);
    a.balance_30 = 30;
    a.balance_60 = 15;
    a.balance_90 = 5;
    InsertAccount(a);
  }
}

TransactionValues GeneratedPeriodRecord(long i, long accounts) {
  TransactionValues t;
  // accounts must be above 0. Record 7 over 5 accounts goes to account 2, and 7 % 3 = 1 makes it a
  // charge.
  t.account_no = AccountNumber(i % accounts);
  t.date = "12-01-26";
  t.reference = "INV" + std::to_string(i % 100000);
  t.description = "Generated charge";
  t.type = i % 3 == 0 ? "P" : "C";
  t.amount = 12.5;
  t.tax_code = "07";
  return t;
}

void InsertPeriodRecord(const TransactionValues& record) {
  transaction_file.unpacked = record;
  PackPeriodFromTransaction();
  PeriodCall(kOpInsert);
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // A high-water mark that does not fall when memory is freed, so a later reading includes earlier
  // phases.
  return usage.ru_maxrss;
}

}  // namespace mxv::bench
