/*
 * Shows the charges menu and runs the item picked, over and over until TakeSubMenuChoice answers
 * false. The actions stand in the order of the item texts, with none for the last one, so a new
 * item needs both at the same place.
 */
#include "processing/charges_menu.h"

#include "processing/charge_changes.h"
#include "processing/charge_entry.h"
#include "processing/entry_defaults_reset.h"
#include "processing/interest_charges.h"
#include "processing/posting.h"
#include "processing/processing_sub_menu.h"
#include "processing/report_targets.h"

namespace mxv {

void ChargesMenu() {
  constexpr int kRed = 4;
  do {
    // Done on each pass, so a date or description kept by charge entry lasts only until the menu
    // is shown again.
    ResetEntryDefaults("Purchases");
    OpenSubMenu(8, kRed, "[ CHARGES MENU ]",
                {"1. Entries            ", "2. Changes            ", "3. Interest Charges   ",
                 "4. Print Report       ", "5. Process Charges    ", "6. Main Menu          "});
  } while (TakeSubMenuChoice({ChargeEntry, ChargeChanges, CreateInterestCharges,
                              report_targets.print_charges_report, ProcessCharges}));
}

}  // namespace mxv
