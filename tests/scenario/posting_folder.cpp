/*
 * Fills a data folder with record and settings files, and later sums up what those files hold.
 * Filling and summing both go through the process-wide record buffers and the shared
 * record_status, so a value is set in a buffer, packed and then inserted, or read and then
 * unpacked. Functions that take a folder work inside it through a CurrentDirectory held until they
 * return, because the file names they use carry no path.
 */
#include "posting_folder.h"

#include <stdexcept>

#include "processing/record_batch.h"
#include "records/history_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "shell/record_files.h"
#include "shell/settings_file_io.h"
#include "support/record_files_fixture.h"

namespace mxv::test {

namespace {

const std::string kCompanyFile = "\"ACME Supply\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// record_status is overwritten by the next record call, so it is tested at once; a failed insert
// stops the setup instead of leaving a test short of records.
void Insert(void (*call)(int), const char* what) {
  call(kOpInsert);
  if (record_status != 0) throw std::runtime_error(std::string("cannot insert ") + what);
}

}  // namespace

// The arguments go between the quotes unescaped: "Y" and "N" give "Y","N","N","N",.01 and a line
// end.
std::string StatusLine(const std::string& charges_printed, const std::string& payments_printed) {
  return "\"" + charges_printed + "\",\"" + payments_printed + "\",\"N\",\"N\",.01\r\n";
}

void FillFolder(const DataFolder& folder, const std::vector<AccountValues>& accounts,
                const std::vector<TransactionValues>& pending, const std::string& status_line,
                const std::vector<TransactionValues>& posted) {
  CurrentDirectory in_folder(folder.path());
  CreateRecordFiles();
  OpenRecordFiles();
  {
    // The inner block ends the batch object's life before the record files are closed.
    RecordBatch batch;
    for (const AccountValues& account : accounts) {
      account_file.unpacked = account;
      PackAccount();
      Insert(AccountCall, "an account");
    }
    for (const TransactionValues& transaction : pending) {
      transaction_file.unpacked = transaction;
      PackTransaction();
      Insert(TransactionCall, "a transaction");
    }
    for (const TransactionValues& transaction : posted) {
      transaction_file.unpacked = transaction;
      // Packs the period record straight from the transaction buffer; no TransactionCall follows,
      // so a posted record never counts as pending.
      PackPeriodFromTransaction();
      Insert(PeriodCall, "a period record");
    }
    batch.Commit();
  }
  CloseRecordFiles();
  ReplaceSettingsFile("MXVARSTA.DAT", status_line);
  ReplaceSettingsFile("MXVARCNM.DAT", kCompanyFile);
}

std::optional<std::string> ReadSettings(const DataFolder& folder, const std::string& name) {
  CurrentDirectory in_folder(folder.path());
  return ReadSettingsFile(name);
}

void WriteSettings(const DataFolder& folder, const std::string& name, const std::string& contents) {
  CurrentDirectory in_folder(folder.path());
  ReplaceSettingsFile(name, contents);
}

FolderTotals ReadTotals(const DataFolder& folder) {
  CurrentDirectory in_folder(folder.path());
  OpenRecordFiles();
  FolderTotals totals;
  // Any nonzero status ends the loop, so an empty file leaves its totals at zero.
  for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext)) {
    UnpackAccount();
    const AccountValues& a = account_file.unpacked;
    ++totals.accounts;
    totals.period_charges += a.period_charges;
    totals.period_payments += a.period_payments;
    totals.aged += a.balance_30 + a.balance_60 + a.balance_90;
  }
  for (HistoryCall(kOpGetFirst); record_status == 0; HistoryCall(kOpGetNext)) ++totals.history;
  for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext)) {
    UnpackTransaction();
    const TransactionValues& t = transaction_file.unpacked;
    // Every type other than "P" counts as a charge.
    if (t.type == "P") {
      ++totals.pending_payments;
      totals.pending_payment_total += t.amount;
    } else {
      ++totals.pending_charges;
      // A charge of 100.00 with 5.00 tax and 2.50 other adds 107.50, while a payment adds its
      // amount alone.
      totals.pending_charge_total += t.amount + t.tax_amount + t.other_amount;
    }
  }
  for (PeriodCall(kOpGetFirst); record_status == 0; PeriodCall(kOpGetNext)) ++totals.periods;
  CloseRecordFiles();
  return totals;
}

// Amounts run from oldest to newest: 100, 30, 40 puts 100 in balance_90 and 40 in balance_30.
AccountValues AgedAccount(const std::string& account_no, double b90, double b60, double b30) {
  AccountValues account = Account(account_no, "Customer " + account_no);
  account.balance_90 = b90;
  account.balance_60 = b60;
  account.balance_30 = b30;
  return account;
}

TransactionValues PendingRecord(const std::string& account_no, const std::string& type,
                                double amount, double tax_amount, double other_amount) {
  TransactionValues t;
  t.account_no = account_no;
  t.name = "Customer " + account_no;
  t.date = "12-01-26";
  // Built from the account number alone, so all records of one account share a reference, such as
  // RA100.
  t.reference = "R" + account_no;
  t.description = type == "P" ? "Payment" : "Purchases";
  t.amount = amount;
  t.type = type;
  t.tax_amount = tax_amount;
  t.other_amount = other_amount;
  t.tax_code = "07";
  return t;
}

}  // namespace mxv::test
