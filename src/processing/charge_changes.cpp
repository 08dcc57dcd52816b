#include "processing/charge_changes.h"

#include "processing/change_screen.h"
#include "processing/charge_entry.h"
#include "processing/transaction_form_fields.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kChargeChangeForm = 5;

}  // namespace

// A saved charge takes the form's amounts, tax code, date, reference and description.
void ChargeChanges() {
  RunChangeScreen({"   CHARGE CHANGES   ", 'P', kChargeChangeForm, 6,
                   " NO PENDING CHARGES FOR THIS ACCOUNT ", TakeChargeFields, ChargeEntry,
                   &StatusFlags::charges_report_printed});
}

}  // namespace mxv
