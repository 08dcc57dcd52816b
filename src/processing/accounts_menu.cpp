#include "processing/accounts_menu.h"

#include "processing/account_entries.h"
#include "processing/processing_sub_menu.h"
#include "processing/report_targets.h"
#include "ui/menu.h"
#include "ui/text_attr.h"

namespace mxv {

void AccountsMenu() {
  constexpr int kBrown = 6;
  do {
    OpenSubMenuWindow(7, kBrown, "[ ACCOUNTS MENU ]");
    SetMenuItems({"1. Entries & Changes  ", "2. Print Listing      ", "3. Print Labels       ",
                  "4. Main Menu          "},
                 TextAttr(15, kBrown));
  } while (TakeSubMenuChoice({AccountEntriesAndChanges, report_targets.print_customer_listing,
                              report_targets.print_labels}));
}

}  // namespace mxv
