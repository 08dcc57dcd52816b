/*
 * Shows a menu in a loop: a pass opens the window afresh, sets the item texts and hands the
 * handlers to TakeSubMenuChoice, whose answer decides whether another pass follows. Seven handlers
 * stand against eight items, since the last one leads back to the main menu and runs no report.
 */
#include "reports/period_menu.h"

#include "platform/screen.h"
#include "processing/processing_sub_menu.h"
#include "reports/balance_reports.h"
#include "reports/period_report.h"
#include "reports/reset_period.h"
#include "reports/statements.h"
#include "shell/sub_menu.h"
#include "ui/menu.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr int kMenuAttr = TextAttr(15, 3);

// The protocol's entry (main menu beneath, or the backdrop), then the menu's own window.
void OpenPeriodMenuWindow() {
  EnterSubMenu();
  screen().cursor_visible = false;
  OpenWindow(13, 28, 11, 37, kMenuAttr, kMenuAttr, 2, TextAttr(7, 0), 3, 0);
  WindowTitle(2, kMenuAttr, "[ PERIOD MENU ]");
}

}  // namespace

void PeriodMenu() {
  do {
    OpenPeriodMenuWindow();
    // Texts and handlers correspond by position, so an item added or moved here needs the same
    // change in the list below.
    SetMenuItems({"1. Detailed Accounts Report  ", "2. Summary Report            ",
                  "3. Period Report             ", "4. Print Statements          ",
                  "5. Reset Period              ", "6. Past Due Accounts Report  ",
                  "7. Accounts Receivable Report", "8. Main Menu                 "},
                 kMenuAttr);
  } while (TakeSubMenuChoice({PrintDetailedAccounts, PrintSummaryAccounts, PrintPeriodReport,
                              PrintStatements, ResetPeriod, PrintPastDueAccounts,
                              PrintReceivablesAging}));
}

}  // namespace mxv
