#include "processing/charges_menu.h"

#include "processing/charge_changes.h"
#include "processing/charge_entry.h"
#include "processing/entry_defaults_reset.h"
#include "processing/interest_charges.h"
#include "processing/posting.h"
#include "processing/processing_sub_menu.h"
#include "processing/report_targets.h"
#include "ui/menu.h"
#include "ui/text_attr.h"

namespace mxv {

void ChargesMenu() {
  constexpr int kRed = 4;
  do {
    ResetEntryDefaults("Purchases");
    OpenSubMenuWindow(8, kRed, "[ CHARGES MENU ]");
    SetMenuItems({"1. Entries            ", "2. Changes            ", "3. Interest Charges   ",
                  "4. Print Report       ", "5. Process Charges    ", "6. Main Menu          "},
                 TextAttr(15, kRed));
  } while (TakeSubMenuChoice({ChargeEntry, ChargeChanges, CreateInterestCharges,
                              report_targets.print_charges_report, ProcessCharges}));
}

}  // namespace mxv
