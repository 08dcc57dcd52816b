/*
 * Restores the report globals' starting values; the print job's own flag is left to RunPrintJob,
 * which clears it.
 */
#include "reports/reports_state.h"

#include "reports/report_frame.h"
#include "reports/report_questions.h"
#include "shell/shell_state.h"

namespace mxv {

void ResetReportsState() {
  ResetShellState();
  line_count = 0;
  print_date.clear();
  beginning_account.clear();
  minimum_amount = kDefaultMinimumAmount;
}

}  // namespace mxv
