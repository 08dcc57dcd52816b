#pragma once
// The period report and, when any charge carried tax, the sales tax report.

namespace mxv {

// Period-menu item 3: the period's posted transactions summed per account, then the sales tax
// report by tax code; a complete run sets period_report_printed to "Y" and rewrites the status
// file.
void PrintPeriodReport();

}  // namespace mxv
