#pragma once
// A report's print job as its menu item runs it: the pages, the printed flag, the screen after.
#include <string>
#include <string_view>

#include "shell/settings_files.h"

namespace mxv {

// Runs pages as one print job named job_name (RunPrintJob) behind the screen the caller showed.
// When the run finishes and the job is sent, the printed_flag of status_flags (none when null)
// becomes "Y" (MarkReportPrinted: on shared books only when no entry came meanwhile, a box then
// saying so) and the status file is rewritten, then the screen is cleared and the next menu
// tells how many pages were printed (and into which file); a cancelled run or a discarded
// preview changes neither.
void RunReportJob(bool (*pages)(), std::string StatusFlags::*printed_flag = nullptr,
                  std::string_view job_name = "report");

}  // namespace mxv
