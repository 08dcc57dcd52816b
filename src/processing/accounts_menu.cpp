/*
 * Redraws the accounts menu and runs the chosen item until TakeSubMenuChoice returns false. The
 * handlers stand in the order of items 1 to 3; "Main Menu" has none.
 */
#include "processing/accounts_menu.h"

#include "processing/account_entries.h"
#include "processing/processing_sub_menu.h"
#include "processing/report_targets.h"

namespace mxv {

void AccountsMenu() {
  constexpr int kBrown = 6;
  do {
    OpenSubMenu(7, kBrown, "[ ACCOUNTS MENU ]",
                {"1. Entries & Changes  ", "2. Print Listing      ", "3. Print Labels       ",
                 "4. Main Menu          "});
  } while (TakeSubMenuChoice({AccountEntriesAndChanges, report_targets.print_customer_listing,
                              report_targets.print_labels}));
}

}  // namespace mxv
