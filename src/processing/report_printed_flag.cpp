#include "processing/report_printed_flag.h"

#include "shell/settings_files.h"
#include "store/record_database.h"

namespace mxv {

void MarkReportNotPrinted(std::string StatusFlags::*flag) {
  // Only an exact "N" counts as not printed, so anything else must be corrected. On shared
  // books another program may have printed the report since this one read its "N".
  if (RecordDatabaseInUse()) {
    ClearSharedStatusFlag(flag);
    return;
  }
  if (status_flags.*flag == "N") return;
  status_flags.*flag = "N";
  WriteStatusFile();
}

}  // namespace mxv
