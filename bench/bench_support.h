#pragma once
// What the benchmarks share: a scratch folder with the record files, generated accounts and
// period records, timing and peak memory.
#include <functional>
#include <string>

#include "records/account_file.h"
#include "records/transaction_file.h"

namespace mxv::bench {

// Prints "<program>: what" on standard error and ends the run with status 1.
[[noreturn]] void Die(const char* what);

// A fresh temporary folder as the current directory while the object lives; afterwards the
// current directory is "/" and the folder is gone with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::string path_;
};

// Creates the three empty record files in the current directory and opens them; Die when one
// does not open.
void CreateAndOpenRecordFiles();
// Opens the three record files of the current directory; Die when one does not open.
void OpenRecordFiles();
// Closes the three record files and stops the record manager.
void CloseRecordFiles();
// Runs writes (a benchmark's fill) as one batch of the record manager; Die when the batch does
// not commit.
void InOneBatch(const std::function<void()>& writes);

// The generated account number of account i: "C" and eight digits.
std::string AccountNumber(long i);
// Account i as the generators make it: its number, name "Customer i", tax code 07, labels and
// interest on, every amount 0.
AccountValues GeneratedAccount(long i);
// Packs the account and inserts it into the account file; Die when the insert is refused.
void InsertAccount(const AccountValues& account);
// Inserts generated accounts 0 to count - 1, each owing 30, 15 and 5 from thirty, sixty and
// ninety days on.
void InsertOwingAccounts(long count);
// Posted record i of a generated period over accounts accounts: account i modulo accounts,
// dated 12-01-26, reference INV and i modulo 100000, "Generated charge", every third one a
// payment and the others charges, each of 12.50, tax code 07.
TransactionValues GeneratedPeriodRecord(long i, long accounts);
// Inserts the transaction into the period file as a posted record.
void InsertPeriodRecord(const TransactionValues& record);

// The seconds that work takes.
double Seconds(const std::function<void()>& work);
// The peak resident memory of the run so far, in KiB.
long PeakKiB();

}  // namespace mxv::bench
