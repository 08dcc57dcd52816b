#include "reports/report_job.h"

#include "reports/print_screens.h"
#include "reports/printed_note.h"
#include "reports/report_frame.h"
#include "shell/settings_files.h"

namespace mxv {

void RunReportJob(bool (*pages)(), std::string* printed_flag, std::string_view job_name) {
  const PrintedCount count;
  if (!RunPrintJob(pages, job_name)) return;
  if (printed_flag) {
    *printed_flag = "Y";
    WriteStatusFile();
  }
  ClearReportScreen();
  count.NoteReport();
}

}  // namespace mxv
