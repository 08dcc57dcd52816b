#include "processing/charge_changes.h"

#include "forms/form_values.h"
#include "processing/change_screen.h"
#include "processing/charge_entry.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kChargeChangeForm = 5;

// The charge shown takes the form's amounts, tax code, date, reference and description.
void SaveChargeChange() {
  const TransactionFormValues& f = transaction_form_values;
  UnpackTransaction();  // the account number and name stay as stored
  TransactionValues& t = transaction_file.unpacked;
  t.amount = f.amount;
  t.tax_amount = f.tax_amount;
  t.other_amount = f.other_amount;
  t.tax_code = f.tax_code;
  t.date = f.date;
  t.reference = f.reference;
  t.description = f.description;
  t.type = "C";
  PackTransaction();
  TransactionCall(kOpUpdate);
}

}  // namespace

void ChargeChanges() {
  RunChangeScreen({"   CHARGE CHANGES   ", 'C', kChargeChangeForm, SaveChargeChange, ChargeEntry,
                   &status_flags.charges_report_printed});
}

}  // namespace mxv
