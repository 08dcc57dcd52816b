/*
 * Copies form values into the shared transaction buffer. For a new record StartTransactionFromForm
 * comes first, since it empties the buffer and would wipe fields already taken; on a change, a
 * Take function alone keeps the record's account number and name.
 */
#include "processing/transaction_form_fields.h"

#include "forms/form_values.h"
#include "records/transaction_file.h"

namespace mxv {

void StartTransactionFromForm() {
  const TransactionFormValues& f = transaction_form_values;
  TransactionValues& t = transaction_file.unpacked;
  t = TransactionValues{};
  t.account_no = f.account_no;
  t.name = f.name;
}

void TakeChargeFields() {
  const TransactionFormValues& f = transaction_form_values;
  TransactionValues& t = transaction_file.unpacked;
  t.date = f.date;
  t.reference = f.reference;
  t.description = f.description;
  t.amount = f.amount;
  t.type = "C";
  t.tax_amount = f.tax_amount;
  t.other_amount = f.other_amount;
  t.tax_code = f.tax_code;
}

// The tax code is not set here either, so a record that had one keeps it.
void TakePaymentFields() {
  const TransactionFormValues& f = transaction_form_values;
  TransactionValues& t = transaction_file.unpacked;
  t.date = f.date;
  t.reference = f.reference;
  t.description = f.description;
  t.type = "P";
  t.tax_amount = 0;
  t.other_amount = 0;
}

}  // namespace mxv
