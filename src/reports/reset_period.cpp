#include "reports/reset_period.h"

#include "platform/screen.h"
#include "platform/written_amount.h"
#include "processing/entry_helpers.h"
#include "processing/progress_box.h"
#include "processing/record_batch.h"
#include "processing/run_total_box.h"
#include "records/account_file.h"
#include "records/history_file.h"
#include "records/period_file.h"
#include "records/record_fields.h"
#include "records/record_manager.h"
#include "shell/folder_backup.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "store/record_database.h"
#include "ui/grouped_number.h"

namespace mxv {

namespace {

// The three questions, each asked only while the answers so far were "Y".
bool ConfirmedClose() {
  if (status_flags.period_report_printed == "N" &&
      AskYesNo("Period report not printed!  Continue anyway? Y/N  ") != "Y")
    return false;
  if (status_flags.statements_printed == "N" &&
      AskYesNo("STATEMENTS NOT PRINTED!!!  Continue anyway?  Y/N  ") != "Y")
    return false;
  return AskYesNo("This will clear the period data!  Continue?  Y/N  ") == "Y";
}

// Removes every period record at once, inside the close's batch; how many there were.
long long EmptyPeriodFile() {
  PeriodCall(kOpRemoveAll);
  return static_cast<long long>(ReadUint64(period_file.record_buffer, 0));
}

// One period's ageing, in this order; the balance (period charges included) is unchanged.
void AgeAccount(AccountValues& account) {
  account.balance_90 = AsWritten(account.balance_60 + account.balance_90);  // 0.10 + 0.20 is 0.30
  account.balance_60 = account.balance_30;
  account.balance_30 = account.period_charges;
  account.period_charges = 0;
  account.period_payments = 0;
}

// Ages every account through the unpacked values, so the other fields go back unchanged.
long long AgeAccounts() {
  long long aged = 0;
  AccountCall(kOpGetFirst);
  while (record_status == 0) {
    ++aged;
    UnpackAccount();
    AgeAccount(account_file.unpacked);
    PackAccount();
    AccountCall(kOpUpdate);
    SetAccountKey(account_file.unpacked.account_no);
    AccountCall(kOpGetNext);
  }
  return aged;
}

}  // namespace

void ResetPeriod() {
  screen().SetColours(7, 0);
  screen().Clear();
  if (!ConfirmedClose()) return;
  screen().Clear();  // the questions' box is a column wider than the progress box put in its place
  ShowProgressBox(11, 13, 5, 54, 13, 15, "             CLOSING PERIOD TO DATE...             ");
  const std::optional<ClosedPeriod> closed = ClosePeriod();
  if (!closed) return;
  ShowRunTotal({{"CLOSED PERIOD: " + CountOf(closed->accounts_aged, "ACCOUNT") + " AGED",
                 CountOf(closed->period_records_cleared, "PERIOD RECORD") + " CLEARED"}});
}

std::optional<ClosedPeriod> ClosePeriod() {
  // Nothing changes until the backup is whole on the disk; one that cannot be made raises. A
  // database server's books are backed up by the server's own means.
  const bool backed_up = !RecordDatabaseInUse();
  const int kept_backups = backed_up ? KeptCloseBackups() : 0;  // a wrong setting stops it here
  if (backed_up) BackUpFolder(".", kCloseBackupKind, period_file.position_block);
  // One batch: a crash, a kill or a failing write part-way leaves every file as it was, so a
  // second close can never age an account twice, nor put a record into the history twice.
  RecordBatch batch;
  if (!batch.Started()) return std::nullopt;
  ClosedPeriod closed;
  CopyPeriodToHistory(today);
  closed.period_records_cleared = EmptyPeriodFile();
  closed.accounts_aged = AgeAccounts();
  // The report and statements of the next period are still to print. Before the commit, so that
  // no stop in between leaves a closed period behind a "Y"; on shared books the flags commit with
  // the batch, so that a report of the period just closed, printing meanwhile, counts not for the
  // next.
  ClearStatusFlags({&StatusFlags::period_report_printed, &StatusFlags::statements_printed});
  batch.Commit();
  if (backed_up) PruneBackups(".", kCloseBackupKind, kept_backups);
  return closed;
}

}  // namespace mxv
