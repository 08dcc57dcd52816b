#pragma once
// The status flags that remember whether a final report has been printed.
#include <string>

namespace mxv {

// New or changed pending records: the flag (a member of status_flags) becomes "N" and the
// status file is rewritten, unless it already says "N".
void MarkReportNotPrinted(std::string& flag);

}  // namespace mxv
