#include "processing/payment_changes.h"

#include "forms/form_values.h"
#include "processing/change_screen.h"
#include "processing/payment_entry.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kPaymentChangeForm = 7;

// The payment shown takes the form's date, reference and description. Its amount cannot be
// changed on this form and its tax code stays as stored.
void SavePaymentChange() {
  const TransactionFormValues& f = transaction_form_values;
  UnpackTransaction();
  TransactionValues& t = transaction_file.unpacked;
  t.date = f.date;
  t.reference = f.reference;
  t.description = f.description;
  t.type = "P";
  t.tax_amount = 0;
  t.other_amount = 0;
  PackTransaction();
  TransactionCall(kOpUpdate);
}

}  // namespace

void PaymentChanges() {
  RunChangeScreen(
      {"   PAYMENT CHANGES   ", 'P', kPaymentChangeForm, SavePaymentChange, PaymentEntry,
       &status_flags.payments_report_printed});
}

}  // namespace mxv
