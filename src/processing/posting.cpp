#include "processing/posting.h"

#include <string>

#include "forms/field_format.h"
#include "platform/screen.h"
#include "platform/written_amount.h"
#include "processing/amount_limit.h"
#include "processing/entry_helpers.h"
#include "processing/progress_box.h"
#include "processing/record_batch.h"
#include "processing/run_stopped_box.h"
#include "processing/run_total_box.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"
#include "ui/grouped_number.h"

namespace mxv {

namespace {

// What tells a posting of charges from a posting of payments.
struct PostingKind {
  const std::string& report_printed;  // the flag of the report that lists the pending records
  const char* box_text;
  const char* other_type;  // the pending records this run leaves where they are
  const char* noun;        // what one record is called in the run's total
  // Applies the pending record to the account record just read, changing only its own fields;
  // false, with the record unchanged, when an amount would grow past what the fields show.
  bool (*apply)(const TransactionValues& pending);
};

bool ApplyCharge(const TransactionValues& charge) {
  std::string& record = account_file.record_buffer;
  const double period_charges = ReadField(record, &AccountValues::period_charges);
  // Stored as written: 0.10 + 0.20 is 0.30, not the binary sum a hair above it.
  const double raised =
      AsWritten(charge.amount + period_charges + charge.tax_amount + charge.other_amount);
  if (!IsStorableAmount(raised)) return false;
  WriteField(record, &AccountValues::period_charges, raised);
  return true;
}

bool ApplyPayment(const TransactionValues& payment) {
  UnpackAccount();
  AccountValues& account = account_file.unpacked;
  ApplyPaymentToAging(account, payment.amount);
  for (double amount : {account.period_payments, account.balance_90, account.balance_30,
                        account.balance_60})
    if (!IsStorableAmount(amount)) return false;
  std::string& record = account_file.record_buffer;
  WriteField(record, &AccountValues::period_payments, account.period_payments);
  WriteField(record, &AccountValues::balance_90, account.balance_90);
  WriteField(record, &AccountValues::balance_30, account.balance_30);
  WriteField(record, &AccountValues::balance_60, account.balance_60);
  return true;
}

// Moves every pending record of the kind to the period file and applies it to its account, all
// as one batch: a run that is stopped part-way leaves every record pending, none half-posted.
// True, with the run's total in done, when it posted. An account that cannot take its record
// stops the run with nothing posted, its number in too_large.
bool PostAll(const PostingKind& kind, RunTotal& done, std::string& too_large) {
  long long posted = 0, unmatched = 0;
  double total = 0, unmatched_total = 0;
  RecordBatch batch;
  if (!batch.Started()) return false;
  TransactionCall(kOpGetFirst);
  if (record_status == 0) {
    ShowProgressBox(11, 13, 5, 54, 13, 15, kind.box_text);
    while (record_status == 0) {
      UnpackTransaction();
      const TransactionValues& pending = transaction_file.unpacked;
      if (pending.type != kind.other_type) {
        PackPeriodFromTransaction();
        SetPeriodKey(pending.account_no);
        PeriodCall(kOpInsert);
        SetAccountKey(pending.account_no);
        AccountCall(kOpGetEqual);
        const double amount = pending.amount + pending.tax_amount + pending.other_amount;
        ++posted;
        total += amount;
        if (record_status == 0) {
          if (!kind.apply(pending)) {
            too_large = pending.account_no;
            return false;  // rolled back
          }
          AccountCall(kOpUpdate);
        } else {
          ++unmatched;
          unmatched_total += amount;
        }
        // Moved to the period file whether or not the account exists.
        TransactionCall(kOpDelete);
      }
      SetTransactionKey(pending.account_no);
      TransactionCall(kOpGetNext);
    }
  }
  batch.Commit();
  done.lines = {"POSTED " + CountOf(posted, kind.noun) + "  TOTAL " + GroupedAmount(total)};
  if (unmatched > 0)
    done.lines.push_back(GroupedCount(unmatched) + " FOR NO ACCOUNT ON FILE (" +
                         GroupedAmount(unmatched_total) + ")");
  return true;
}

void Post(const PostingKind& kind) {
  Screen& s = screen();
  s.SetColours(7, 0);
  s.Clear();
  // Another program may have entered a record since the menu read the flags.
  RefreshSharedSettings();
  if (kind.report_printed == "N") {
    if (AskYesNo("Final report not printed!  Continue anyway?  Y/N  ") != "Y") return;
    s.Clear();  // the question's box is a column wider than the progress box put in its place
  }
  RunTotal done;
  std::string too_large;
  if (PostAll(kind, done, too_large))
    ShowRunTotal(done);
  else if (!too_large.empty())
    ShowRunStopped("AMOUNTS TOO LARGE FOR ACCOUNT " + TrimRight(too_large), "NOTHING WAS POSTED.");
}

}  // namespace

void ProcessCharges() {
  Post({status_flags.charges_report_printed, "               PROCESSING CHARGES...               ",
        "P", "CHARGE", ApplyCharge});
}

void ProcessPayments() {
  Post({status_flags.payments_report_printed, "               PROCESSING PAYMENTS...              ",
        "C", "PAYMENT", ApplyPayment});
}

void ApplyPaymentToAging(AccountValues& account, double payment) {
  // Every difference as written, so that 150 off 100.00, 12.30 and 3.99 leaves -33.71, not
  // -33.70999999999998, and a bucket paid to the cent is 0.
  account.period_payments = AsWritten(payment + account.period_payments);
  double rest = payment;
  // Oldest first; a bucket that is a credit is cleared and its credit carried on.
  for (double* bucket : {&account.balance_90, &account.balance_60}) {
    if (rest < *bucket) {
      *bucket = AsWritten(*bucket - rest);
      return;
    }
    rest = AsWritten(rest - *bucket);
    *bucket = 0;
  }
  // No lower bound: an overpayment leaves a credit here.
  account.balance_30 = AsWritten(account.balance_30 - rest);
}

}  // namespace mxv
