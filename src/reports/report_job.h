#pragma once
// A report's print job as its menu item runs it: the pages, the printed flag, the screen after.
#include <string>

namespace mxv {

// Runs pages as one print job (RunPrintJob) behind the screen the caller showed. When the run
// finishes, *printed_flag (a member of status_flags; none when null) becomes "Y" and the status
// file is rewritten, then the screen is cleared; a cancelled run changes neither.
void RunReportJob(bool (*pages)(), std::string* printed_flag = nullptr);

}  // namespace mxv
