#include "processing/payment_entry.h"

#include "forms/form_values.h"
#include "processing/entry_screen.h"
#include "processing/report_printed_flag.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kPaymentEntryForm = 6;

// The typed payment becomes a pending "P" transaction with no tax or other amount, keeping the
// account's tax code; the next payment starts from its date and description.
void SavePayment() {
  const TransactionFormValues& f = transaction_form_values;
  TransactionValues& t = transaction_file.unpacked;
  t = TransactionValues{};
  t.account_no = f.account_no;
  t.name = f.name;
  t.date = f.date;
  t.reference = f.reference;
  t.description = f.description;
  t.amount = f.amount;
  t.type = "P";
  t.tax_amount = 0;
  t.other_amount = 0;
  t.tax_code = account_file.unpacked.tax_code;
  transaction_file.record_buffer.assign(kTransactionRecordLength, ' ');  // reserved bytes blank
  PackTransaction();
  TransactionCall(kOpInsert);
  entry_defaults.date = f.date;
  entry_defaults.description = f.description;
  MarkReportNotPrinted(status_flags.payments_report_printed);
}

}  // namespace

void PaymentEntry() { RunEntryScreen({"      PAYMENTS      ", kPaymentEntryForm, SavePayment}); }

}  // namespace mxv
