/*
 * Prints the pending transactions of type "P" as blocks of lines, followed by their total. The job
 * function prints the first head and leaves the walk through the file to PrintPendingOfType, which
 * calls back for matching records and for new page heads. Those callbacks are plain function
 * pointers and can capture nothing, so the running sum lives in a variable at file level.
 */
#include "reports/payments_report.h"

#include "reports/pending_report.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr std::string_view kColumns[] = {
    kPendingAccountHeading,
    "  Date      Reference  Description                                  Payments"};
constexpr ReportHead kHead = {"                                  PAYMENTS ", PrintHeadingWithToday,
                              kColumns};

constexpr std::string_view kTotal =
    "                        TOTAL                                 #######,###.##";

double total = 0;

void PrintPaymentBlock(const TransactionValues& t) {
  PrintTemplate(kPendingAccountLine, {t.account_no, t.name});
  PrintTemplate(kTransactionLine, {t.date, t.reference, t.description, t.amount});
  PrintText("");
  total += t.amount;
}

// The report's pages; false when cancelled (no total then).
bool PrintPayments() {
  PrintFirstPageHead(kHead);
  // The variable outlives a run, and a cancelled run leaves a partial sum in it.
  total = 0;
  if (!PrintPendingOfType("P", PrintPaymentBlock, [] { PrintContinuationHead(kHead); }))
    return false;
  PrintText("");
  PrintTemplate(kTotal, {total});
  FeedToPageEnd();
  return true;
}

}  // namespace

void PrintPaymentsReport() {
  StartPrintScreen();
  RunReportJob(PrintPayments, &StatusFlags::payments_report_printed, "payments-report");
}

}  // namespace mxv
