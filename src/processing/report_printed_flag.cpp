#include "processing/report_printed_flag.h"

#include "records/account_file.h"
#include "shell/settings_files.h"
#include "store/record_database.h"

namespace mxv {

void MarkReportNotPrinted(std::string StatusFlags::*flag) {
  // Only an exact "N" counts as not printed, so anything else must be corrected. On shared
  // books another program may have printed the report since this one read its "N".
  if (!RecordDatabaseInUse() && status_flags.*flag == "N") return;
  ClearStatusFlags({flag});
}

void WriteMarkingReportNotPrinted(std::string StatusFlags::*flag,
                                  const std::function<void()>& write) {
  MarkReportNotPrinted(flag);
  write();
  if (RecordDatabaseInUse() && record_status == 0) MarkReportNotPrinted(flag);
}

}  // namespace mxv
