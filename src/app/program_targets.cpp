/*
 * Fills the table of sub-menu functions that the mains hand to StartUp.
 */
#include "app/program_targets.h"

#include "processing/accounts_menu.h"
#include "processing/charges_menu.h"
#include "processing/payments_menu.h"
#include "reports/install_report_targets.h"
#include "reports/period_menu.h"
#include "reports/reports_state.h"

namespace mxv {

MainMenuTargets ProgramTargets() {
  // Runs while StartUp's argument is being built, so the reports are connected before a menu can
  // open.
  InstallReportTargets();
  MainMenuTargets targets;
  targets.charges_menu = ChargesMenu;
  targets.payments_menu = PaymentsMenu;
  targets.accounts_menu = AccountsMenu;
  targets.period_menu = PeriodMenu;
  targets.reset_state = ResetReportsState;
  return targets;
}

}  // namespace mxv
