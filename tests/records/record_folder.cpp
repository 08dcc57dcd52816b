/*
 * Gives record tests a temporary folder to work in and short helpers to fill and list the record
 * files. The helpers work on the global account_file, transaction_file and period_file and leave
 * their result in record_status, so each call overwrites what the one before left there. A folder
 * must exist before files are opened, because the files are named relative to the current
 * directory. The insert helpers fill the unpacked values, pack them into the record buffer and
 * then insert; the listing helpers walk a file the other way, unpacking each record read.
 */
#include "record_folder.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "store/record_engine.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_layout.h"
#include "records/record_manager.h"
#include "records/records_state.h"
#include "records/transaction_file.h"

namespace mxv::test {

RecordFolder::RecordFolder(Start start) {
  ResetRecordsState();
  previous_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "mxv-records-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
  // Runs after the change of directory, so the bare file names land in the new folder. With kEmpty
  // neither branch applies and nothing is made.
  for (const RecordLayout* layout : RecordLayouts()) {
    if (start == Start::kWithRecordFiles)
      CreateRecordFile(layout->file_name, {layout->record_length, layout->duplicates});
    else if (start == Start::kMadeEarlier)
      std::filesystem::copy_file(std::filesystem::path(MadeEarlierFolder()) / layout->file_name,
                                 layout->file_name);
  }
}

std::string MadeEarlierFolder() {
  return std::string(MXV_SOURCE_DIR) + "/tests/records/fixtures/three_files";
}

RecordFolder::~RecordFolder() {
  // The engine stops first so that no file is open when the folder goes. The current directory is
  // then moved back, so that the folder removed is not the one the process stands in.
  StopRecordEngine();
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(path_);
}

bool OpenThreeFiles() {
  // Stops at the first file that does not open, leaving the later ones unopened.
  return OpenAccountFile() == 0 && OpenTransactionFile() == 0 && OpenPeriodFile() == 0;
}

int AddAccount(const std::string& account_no, double balance_30) {
  // The buffer is blanked and the values reset so that nothing from an earlier record gets into
  // this one.
  account_file.record_buffer.assign(kAccountRecordLength, ' ');
  account_file.unpacked = AccountValues{};
  account_file.unpacked.account_no = account_no;
  account_file.unpacked.balance_30 = balance_30;
  PackAccount();
  AccountCall(kOpInsert);
  return record_status;
}

void AddCharge(const std::string& account_no, const std::string& description, double amount) {
  transaction_file.record_buffer.assign(kTransactionRecordLength, ' ');
  transaction_file.unpacked = TransactionValues{};
  transaction_file.unpacked.account_no = account_no;
  transaction_file.unpacked.description = description;
  transaction_file.unpacked.amount = amount;
  transaction_file.unpacked.type = "C";
  PackTransaction();
  TransactionCall(kOpInsert);
}

void AddPeriodCharge(const std::string& account_no, const std::string& description, double amount) {
  // The period record is packed from the transaction file's values, so this replaces
  // transaction_file.unpacked although nothing is inserted in that file.
  transaction_file.unpacked = TransactionValues{};
  transaction_file.unpacked.account_no = account_no;
  transaction_file.unpacked.description = description;
  transaction_file.unpacked.amount = amount;
  transaction_file.unpacked.type = "C";
  period_file.record_buffer.assign(kPeriodRecordLength, ' ');
  PackPeriodFromTransaction();
  PeriodCall(kOpInsert);
}

namespace {

// For text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
// string is erased.
std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

std::string AccountsInAccountFile() {
  std::string list;
  // Moves the file's cursor and overwrites its buffer, so a test that has a current record must
  // read it again after listing.
  for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext)) {
    UnpackAccount();
    list += (list.empty() ? "" : ",") + Trimmed(account_file.unpacked.account_no);
  }
  return list;
}

std::string ChargesInTransactionFile() {
  std::string list;
  for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext)) {
    UnpackTransaction();
    const TransactionValues& t = transaction_file.unpacked;
    list += (list.empty() ? "" : ",") + Trimmed(t.account_no) + ":" + Trimmed(t.description);
  }
  return list;
}

std::string ChargesInPeriodFile() {
  std::string list;
  for (PeriodCall(kOpGetFirst); record_status == 0; PeriodCall(kOpGetNext)) {
    UnpackPeriod();
    const PeriodValues& p = period_file.unpacked;
    list += (list.empty() ? "" : ",") + Trimmed(p.account_no) + ":" + Trimmed(p.description);
  }
  return list;
}

std::string FileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted to give a result that can be
  // compared.
  std::sort(names.begin(), names.end());
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : " ") + name;
  return list;
}

std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  // Read-only mode also keeps SQLite from creating a database when the path does not exist.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    // The text belongs to the statement or the connection, so it is copied into result before
    // either is released.
    result = check != nullptr && sqlite3_step(check) == SQLITE_ROW
                 ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                 : sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  // Runs after a failed open too, since SQLite may hand back a handle even then.
  sqlite3_close(db);
  return result;
}

}  // namespace mxv::test
