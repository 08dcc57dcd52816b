#include "reports/report_job.h"

#include "processing/entry_helpers.h"
#include "reports/print_screens.h"
#include "reports/printed_note.h"
#include "reports/report_frame.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

const std::string kChangedWhilePrintingNotice =
    " CHANGED BY ANOTHER USER WHILE PRINTING - PRINT IT AGAIN ";

}  // namespace

void RunReportJob(bool (*pages)(), std::string StatusFlags::*printed_flag,
                  std::string_view job_name) {
  const PrintedCount count;
  // Before the first record is read: what is entered from then on may be missing from the pages.
  const std::int64_t changes = printed_flag ? ReportChangesSoFar(printed_flag) : 0;
  if (!RunPrintJob(pages, job_name)) return;
  const bool counted = !printed_flag || MarkReportPrinted(printed_flag, changes);
  ClearReportScreen();
  // Else posting or the close would ask about a report the user has just seen printed.
  if (!counted) ShowNotice(kChangedWhilePrintingNotice);
  count.NoteReport();
}

}  // namespace mxv
