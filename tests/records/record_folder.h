#pragma once
// A temporary folder that is the current directory for one test, holding the store with the
// three empty record files (or nothing, or copies of the three files kept from an earlier
// version of the program), with the record files' state reset first; the record manager is
// stopped and the folder removed afterwards.
#include <string>

namespace mxv::test {

class RecordFolder {
 public:
  enum class Start { kWithRecordFiles, kEmpty, kMadeEarlier };
  explicit RecordFolder(Start start = Start::kWithRecordFiles);
  ~RecordFolder();
  RecordFolder(const RecordFolder&) = delete;
  RecordFolder& operator=(const RecordFolder&) = delete;

 private:
  std::string previous_;
  std::string path_;
};

// The folder of record files made by an earlier mxvfile init and load, with the dump of each.
std::string MadeEarlierFolder();

// Opens the account, transaction and period files; true when all three open.
bool OpenThreeFiles();
// Adds an account record (other fields blank or 0) and returns the insert's status.
int AddAccount(const std::string& account_no, double balance_30 = 0);
// Adds a pending charge of the amount to the transaction file.
void AddCharge(const std::string& account_no, const std::string& description, double amount);
// Copies a charge into the period file.
void AddPeriodCharge(const std::string& account_no, const std::string& description, double amount);
// The account numbers of a file's records in key order (Get First, then Get Next).
std::string AccountsInAccountFile();
// Each record as "account_no:description" in key order, for the transaction or period file.
std::string ChargesInTransactionFile();
std::string ChargesInPeriodFile();
// The names of the files in folder, sorted, separated by blanks.
std::string FileNames(const std::string& folder);
// SQLite's own check of a database's structure (the store, MXVAR.DB): "ok" when whole. The
// record manager must be stopped.
std::string IntegrityOf(const std::string& path);

}  // namespace mxv::test
