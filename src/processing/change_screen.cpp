#include "processing/change_screen.h"

#include <string>

#include "forms/form_driver.h"
#include "platform/key_names.h"
#include "processing/entry_helpers.h"
#include "processing/report_printed_flag.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv {

namespace {

char RecordType() { return ReadField(transaction_file.record_buffer, &TransactionValues::type)[0]; }

// Get Next from the transaction just read, keyed by its own account number.
void ReadNextTransaction() {
  SetTransactionKey(ReadField(transaction_file.record_buffer, &TransactionValues::account_no));
  TransactionCall(kOpGetNext);
}

// From the transaction just read (status in record_status), past those of the passed-over
// type; true when one was found before the end of the file.
bool SkipPassedOver(char passed_over) {
  while (record_status == 0 && RecordType() == passed_over) ReadNextTransaction();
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

// The transaction just read, as stored but for what the form changes, written back.
void UpdateTransaction(const ChangeScreen& change) {
  UnpackTransaction();  // the account number and name stay as stored
  change.take_fields();
  PackTransaction();
  TransactionCall(kOpUpdate);
}

}  // namespace

void RunChangeScreen(const ChangeScreen& change) {
  for (;;) {
    ShowTitleBar(change.title);
    const std::string answer = AskAccountNumber();
    if (answer == "!") return;
    SetTransactionKey(answer);
    TransactionCall(kOpGetEqual);
    FormEnd end = FormEnd::kNext;
    while (end == FormEnd::kNext) {
      if (!SkipPassedOver(change.passed_over)) {
        ShowAccountNotFound();
        break;
      }
      end = ClassifyKey(RunForm(change.form));
      if (end == FormEnd::kNext) ReadNextTransaction();
    }
    if (end == FormEnd::kDelete && AskDeleteRecord()) {
      TransactionCall(kOpDelete);
    } else if (end == FormEnd::kSave) {
      UpdateTransaction(change);
      MarkReportNotPrinted(*change.report_printed);
      change.after_save();
      return;
    }
  }
}

}  // namespace mxv
