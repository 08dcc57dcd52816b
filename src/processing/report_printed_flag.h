#pragma once
// The status flags that remember whether a final report has been printed.
#include <string>

#include "shell/settings_files.h"

namespace mxv {

// New or changed pending records: the flag of status_flags becomes "N" and the status file is
// rewritten, unless it already says "N" (on a database server it is written even then).
void MarkReportNotPrinted(std::string StatusFlags::*flag);

}  // namespace mxv
