#include "processing/payment_entry.h"

#include "forms/form_values.h"
#include "processing/entry_screen.h"
#include "processing/new_transaction.h"
#include "processing/report_printed_flag.h"
#include "processing/transaction_form_fields.h"
#include "records/account_file.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kPaymentEntryForm = 6;

// The typed payment becomes a pending "P" transaction with no tax or other amount, keeping the
// account's tax code; the next payment starts from its date and description.
void SavePayment() {
  const TransactionFormValues& f = transaction_form_values;
  StartTransactionFromForm();
  TakePaymentFields();
  transaction_file.unpacked.amount = f.amount;
  transaction_file.unpacked.tax_code = account_file.unpacked.tax_code;
  WriteMarkingReportNotPrinted(&StatusFlags::payments_report_printed, InsertNewTransaction);
  entry_defaults.date = f.date;
  entry_defaults.description = f.description;
}

}  // namespace

void PaymentEntry() { RunEntryScreen({"      PAYMENTS      ", kPaymentEntryForm, SavePayment}); }

}  // namespace mxv
