#include "reports/mailing_labels.h"

#include "records/account_file.h"
#include "reports/account_activity.h"
#include "reports/print_screens.h"
#include "reports/printed_note.h"
#include "reports/report_frame.h"
#include "reports/report_questions.h"

namespace mxv {

namespace {

constexpr std::string_view kCancelLine = "               Press  C  to Cancel.";
constexpr std::string_view kReadyLine = " Place labels in printer.  Press any key when ready";
constexpr std::string_view kPrintingLine = "               PRINTING LABELS...                  ";
// The label text starts in the first printer column and is 35 columns wide.
constexpr std::string_view kLabelLine = "\\                                 \\";

// Labels from the positioned account to the end of the file; a cancel stops at once, without
// feeding paper, since label stock has no pages.
bool PrintLabelRun() {
  return ForEachAccountFromPosition([](const AccountValues& a) {
    if (a.label_flag != "N") {
      PrintTemplate(kLabelLine, {a.name});
      PrintTemplate(kLabelLine, {a.address_1});
      PrintTemplate(kLabelLine, {a.address_2});
      PrintTemplate(kLabelLine, {a.address_3});
      PrintText("");
      PrintText("");
    }
    return !CheckCancel();
  });
}

}  // namespace

void PrintLabels() {
  if (!PositionAtBeginningAccount()) return;
  if (WaitUntilReady(kCancelLine, kReadyLine, kPrintingLine) == ReadyReply::kCancelled) return;
  const PrintedCount count;
  if (RunPrintJob(PrintLabelRun, "mailing-labels")) count.NoteLabels();
}

}  // namespace mxv
