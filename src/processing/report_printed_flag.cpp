#include "processing/report_printed_flag.h"

#include "shell/settings_files.h"

namespace mxv {

void MarkReportNotPrinted(std::string& flag) {
  // Only an exact "N" counts as not printed, so anything else must be corrected.
  if (flag == "N") return;
  flag = "N";
  WriteStatusFile();
}

}  // namespace mxv
