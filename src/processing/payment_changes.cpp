#include "processing/payment_changes.h"

#include "processing/change_screen.h"
#include "processing/payment_entry.h"
#include "processing/transaction_form_fields.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kPaymentChangeForm = 7;

}  // namespace

// A saved payment takes the form's date, reference and description. Its amount cannot be
// changed on this form and its tax code stays as stored.
void PaymentChanges() {
  RunChangeScreen({"   PAYMENT CHANGES   ", 'C', kPaymentChangeForm, 8,
                   " NO PENDING PAYMENTS FOR THIS ACCOUNT ", TakePaymentFields, PaymentEntry,
                   &StatusFlags::payments_report_printed});
}

}  // namespace mxv
