#include "reports/report_job.h"

#include "reports/print_screens.h"
#include "reports/printed_note.h"
#include "reports/report_frame.h"
#include "shell/settings_files.h"

namespace mxv {

void RunReportJob(bool (*pages)(), std::string StatusFlags::*printed_flag,
                  std::string_view job_name) {
  const PrintedCount count;
  // Before the first record is read: what is entered from then on may be missing from the pages.
  const std::int64_t changes = printed_flag ? ReportChangesSoFar(printed_flag) : 0;
  if (!RunPrintJob(pages, job_name)) return;
  if (printed_flag) MarkReportPrinted(printed_flag, changes);
  ClearReportScreen();
  count.NoteReport();
}

}  // namespace mxv
