#pragma once
// Hands the processing menus the reports they print.

namespace mxv {

// Fills report_targets with the listing, labels, charges and payments reports and makes the
// print preview the viewer of held jobs; main() calls it before the program starts.
void InstallReportTargets();

}  // namespace mxv
