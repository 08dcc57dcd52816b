#pragma once
// The payments report: the pending payments, checked on paper before they are posted.

namespace mxv {

// Payments-menu item 3: lists every pending payment and their total; a run that reaches its
// end sets payments_report_printed to "Y" and rewrites the status file.
void PrintPaymentsReport();

}  // namespace mxv
