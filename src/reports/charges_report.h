#pragma once
// The charges report: the pending charges, checked on paper before they are posted.

namespace mxv {

// Charges-menu item 4: lists every pending charge with its amounts and their totals; a run
// that reaches its end sets charges_report_printed to "Y" and rewrites the status file.
void PrintChargesReport();

}  // namespace mxv
