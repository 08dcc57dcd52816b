/*
 * Shows the payments menu and runs the item picked until TakeSubMenuChoice answers false. The
 * actions follow the order of the item texts, the last item having none.
 */
#include "processing/payments_menu.h"

#include "processing/entry_defaults_reset.h"
#include "processing/payment_changes.h"
#include "processing/payment_entry.h"
#include "processing/posting.h"
#include "processing/processing_sub_menu.h"
#include "processing/report_targets.h"

namespace mxv {

void PaymentsMenu() {
  constexpr int kGreen = 2;
  do {
    // Set again on each pass, replacing the date and description the last payment left.
    ResetEntryDefaults("Payment");
    OpenSubMenu(7, kGreen, "[ PAYMENTS MENU ]",
                {"1. Entries            ", "2. Changes            ", "3. Print Report       ",
                 "4. Process Payments   ", "5. Main Menu          "});
  } while (TakeSubMenuChoice(
      {PaymentEntry, PaymentChanges, report_targets.print_payments_report, ProcessPayments}));
}

}  // namespace mxv
