#include "processing/charge_entry.h"

#include "forms/form_values.h"
#include "processing/entry_screen.h"
#include "processing/new_transaction.h"
#include "processing/report_printed_flag.h"
#include "processing/transaction_form_fields.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kChargeEntryForm = 4;

// The typed charge becomes a pending "C" transaction; the next charge starts from its date,
// reference and description.
void SaveCharge() {
  const TransactionFormValues& f = transaction_form_values;
  StartTransactionFromForm();
  TakeChargeFields();
  WriteMarkingReportNotPrinted(&StatusFlags::charges_report_printed, InsertNewTransaction);
  entry_defaults = EntryDefaults{f.date, f.reference, f.description};
}

}  // namespace

void ChargeEntry() { RunEntryScreen({"      CHARGES       ", kChargeEntryForm, SaveCharge}); }

}  // namespace mxv
