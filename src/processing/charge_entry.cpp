#include "processing/charge_entry.h"

#include "forms/form_values.h"
#include "processing/entry_screen.h"
#include "processing/report_printed_flag.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kChargeEntryForm = 4;

// The typed charge becomes a pending "C" transaction; the next charge starts from its date,
// reference and description.
void SaveCharge() {
  const TransactionFormValues& f = transaction_form_values;
  TransactionValues& t = transaction_file.unpacked;
  t = TransactionValues{};
  t.account_no = f.account_no;
  t.name = f.name;
  t.date = f.date;
  t.reference = f.reference;
  t.description = f.description;
  t.amount = f.amount;
  t.type = "C";
  t.tax_amount = f.tax_amount;
  t.other_amount = f.other_amount;
  t.tax_code = f.tax_code;
  transaction_file.record_buffer.assign(kTransactionRecordLength, ' ');  // reserved bytes blank
  PackTransaction();
  TransactionCall(kOpInsert);
  entry_defaults = EntryDefaults{f.date, f.reference, f.description};
  MarkReportNotPrinted(status_flags.charges_report_printed);
}

}  // namespace

void ChargeEntry() { RunEntryScreen({"      CHARGES       ", kChargeEntryForm, SaveCharge}); }

}  // namespace mxv
