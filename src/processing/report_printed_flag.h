#pragma once
// The status flags that remember whether a final report has been printed.
#include <functional>
#include <string>

#include "shell/settings_files.h"

namespace mxv {

// New or changed pending records: the flag of status_flags becomes "N" and the status file is
// rewritten, unless it already says "N" (on a database server it is written even then).
void MarkReportNotPrinted(std::string StatusFlags::*flag);

// Runs write, an entry's insert or update of a pending record (its status in record_status),
// with the report marked not printed before it, so that no stop in between leaves the record
// behind a "Y"; on a database server again after a write that went through, since a report
// another program finished in between may not hold the record.
void WriteMarkingReportNotPrinted(std::string StatusFlags::*flag,
                                  const std::function<void()>& write);

}  // namespace mxv
