#include "processing/change_screen.h"

#include <string>

#include "forms/field_format.h"
#include "forms/form_driver.h"
#include "forms/message_row.h"
#include "platform/key_names.h"
#include "processing/entry_helpers.h"
#include "processing/pending_list.h"
#include "processing/report_printed_flag.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"
#include "ui/text_attr.h"

namespace mxv {

namespace {

char RecordType() { return ReadField(transaction_file.record_buffer, &TransactionValues::type)[0]; }

std::string RecordAccount() {
  return ReadField(transaction_file.record_buffer, &TransactionValues::account_no);
}

// Get Next from the transaction just read, keyed by its own account number.
void ReadNextTransaction() {
  SetTransactionKey(RecordAccount());
  TransactionCall(kOpGetNext);
}

// From the transaction just read (status in record_status), past those of the passed-over
// type; true when one was found before the end of the file.
bool SkipPassedOver(char passed_over) {
  while (record_status == 0 && RecordType() == passed_over) ReadNextTransaction();
  return record_status == 0;
}

// The account's first pending transaction not of the passed-over type; false when it has none.
bool FindFirstOfAccount(const std::string& key, char passed_over) {
  SetTransactionKey(key);
  TransactionCall(kOpGetEqual);
  while (record_status == 0 && RecordType() == passed_over && RecordAccount() == key)
    ReadNextTransaction();
  return record_status == 0 && RecordAccount() == key;
}

bool AccountExists(const std::string& key) {
  SetAccountKey(key);
  AccountCall(kOpGetEqual);
  return record_status == 0;
}

// What the key that ended the form asks for.
enum class FormEnd { kLeave, kDelete, kNext, kSave };

FormEnd ClassifyKey(const Key& key) {
  if (key == keys::kEsc || key == keys::kF8) return FormEnd::kLeave;
  if (key == keys::kF4) return FormEnd::kDelete;
  if (key == keys::kF6) return FormEnd::kNext;
  return FormEnd::kSave;
}

// The transaction just read, as stored but for what the form changes, written back with its
// report marked not printed.
void UpdateTransaction(const ChangeScreen& change) {
  UnpackTransaction();  // the account number and name stay as stored
  change.take_fields();
  PackTransaction();
  WriteMarkingReportNotPrinted(change.report_printed, [] { TransactionCall(kOpUpdate); });
}

// Runs the form (with run: RunForm, or ResumeForm for the values as they stand) on the
// transaction just read; when it belongs to another account than the one asked for, the account
// box says so. A save of a zero total is asked about first.
FormEnd RunOnRecord(const ChangeScreen& change, const std::string& asked, Key (*run)(int)) {
  if (RecordAccount() != asked)
    SetFormNote(change.account_row, 43, "ASKED FOR " + TrimRight(asked), TextAttr(14, 0));
  FormEnd end = ClassifyKey(run(change.form));
  while (end == FormEnd::kSave && !ConfirmZeroTotal()) end = ClassifyKey(ResumeForm(change.form));
  return end;
}

}  // namespace

ChangeOutcome ChangeFromCurrent(const ChangeScreen& change, const std::string& asked) {
  FormEnd end = RunOnRecord(change, asked, RunForm);
  for (;;) {
    while (end == FormEnd::kNext) {
      ReadNextTransaction();
      if (!SkipPassedOver(change.passed_over)) {
        ShowAccountNotFound();
        return ChangeOutcome::kLeft;
      }
      end = RunOnRecord(change, asked, RunForm);
    }
    if (end == FormEnd::kDelete && AskDeleteRecord())
      TransactionCall(kOpDelete);
    else if (end == FormEnd::kSave)
      UpdateTransaction(change);
    else
      return ChangeOutcome::kLeft;
    // Held off by another program's batch, nothing written: the form as it was left, to be
    // tried again or left.
    if (record_status != kStatusRecordLocked) break;
    ShowNotice(kBooksBusyNotice);
    end = RunOnRecord(change, asked, ResumeForm);
  }
  // Nothing was written: the user reads the record again as the other program left it.
  if (record_status == kStatusRecordChanged) {
    ShowNotice(kRecordChangedNotice);
    return ChangeOutcome::kLeft;
  }
  return end == FormEnd::kDelete ? ChangeOutcome::kDeleted : ChangeOutcome::kSaved;
}

void RunChangeScreen(const ChangeScreen& change) {
  std::string message;
  for (;;) {
    ShowTitleBar(change.title);
    if (!message.empty()) ShowMessage(25, 1, message);
    message.clear();
    const std::string answer = AskAccountOfferingPending(change);
    if (answer == "!") return;
    const std::size_t width = FieldOf(&TransactionValues::account_no).width;
    const std::string key = (answer + std::string(width, ' ')).substr(0, width);
    if (!FindFirstOfAccount(key, change.passed_over)) {
      if (AccountExists(key))
        message = change.no_pending;
      else
        ShowAccountNotFound();
      continue;
    }
    if (ChangeFromCurrent(change, key) == ChangeOutcome::kSaved) {
      change.after_save();
      return;
    }
  }
}

}  // namespace mxv
