#include "reports/payments_report.h"

#include "reports/pending_report.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr std::string_view kTitle = "                                  PAYMENTS ";
constexpr std::string_view kColumns2 =
    "  Date      Reference  Description                                  Payments";
constexpr std::string_view kTotal =
    "                        TOTAL                                 #######,###.##";

double total = 0;

void PrintColumnHeadings() {
  PrintText(kPendingAccountHeading);
  PrintText(kColumns2);
  PrintText(kRule);
  PrintText("");
}

void PrintFirstPageHeader() {
  PrintText(kTopOfPageLine);
  PrintText(kRule);
  PrintText(kTitle);
  PrintHeadingWithToday();
  PrintColumnHeadings();
}

void PrintContinuationHeader() {
  PrintText(kTopOfPageLine);
  PrintText(kTitle);
  PrintColumnHeadings();
}

void PrintPaymentBlock(const TransactionValues& t) {
  PrintTemplate(kPendingAccountLine, {t.account_no, t.name});
  PrintTemplate(kTransactionLine, {t.date, t.reference, t.description, t.amount});
  PrintText("");
  total += t.amount;
}

// The report's pages; false when cancelled (no total then).
bool PrintPayments() {
  PrintFirstPageHeader();
  total = 0;
  if (!PrintPendingOfType("P", PrintPaymentBlock, PrintContinuationHeader)) return false;
  PrintText("");
  PrintTemplate(kTotal, {total});
  FeedToPageEnd();
  return true;
}

}  // namespace

void PrintPaymentsReport() {
  StartPrintScreen();
  if (!RunPrintJob(PrintPayments)) return;
  status_flags.payments_report_printed = "Y";
  WriteStatusFile();
  ClearReportScreen();
}

}  // namespace mxv
