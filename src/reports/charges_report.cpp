/*
 * Prints the pending charges as one print job. PrintCharges walks the pending records of type "C",
 * PrintChargeBlock prints each one and adds it to the shared totals, and the totals lines follow
 * once the walk has reached its end.
 */
#include "reports/charges_report.h"

#include "reports/pending_report.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr std::string_view kColumns[] = {
    kPendingAccountHeading,
    "  Date      Reference  Description                                     Total",
    "                         Code               Charge        Taxes        Other"};
constexpr ReportHead kHead = {"                                   CHARGES ", PrintHeadingWithToday,
                              kColumns};

constexpr std::string_view kCodeLine =
    "                          \\\\          #####,###.##  ####,###.##  ####,###.##";
constexpr std::string_view kTotals =
    "                        TOTALS        #####,###.##  ####,###.##  ####,###.##";
constexpr std::string_view kTotal =
    "                        TOTAL                                 #######,###.##";

struct ChargeTotals {
  double charge = 0, taxes = 0, other = 0;
};
// Kept outside the functions because PrintChargeBlock is handed to the walk as a plain function
// and has no other way to pass its sums back to PrintCharges.
ChargeTotals totals;

void PrintChargeBlock(const TransactionValues& t) {
  PrintTemplate(kPendingAccountLine, {t.account_no, t.name});
  // The first amount is the whole charge: 100.00 with 6.00 taxes and 4.00 other prints 110.00
  // here, and the code line below splits it into its parts.
  PrintTemplate(kTransactionLine,
                {t.date, t.reference, t.description, t.tax_amount + t.amount + t.other_amount});
  PrintTemplate(kCodeLine, {t.tax_code, t.amount, t.tax_amount, t.other_amount});
  PrintText("");
  totals.charge += t.amount;
  totals.taxes += t.tax_amount;
  totals.other += t.other_amount;
}

// The report's pages; false when cancelled (no totals then).
bool PrintCharges() {
  PrintFirstPageHead(kHead);
  // Without this, a second run in the same process would add to the sums of the first.
  totals = {};
  if (!PrintPendingOfType("C", PrintChargeBlock, [] { PrintContinuationHead(kHead); }))
    return false;
  PrintText("");
  PrintTemplate(kTotals, {totals.charge, totals.taxes, totals.other});
  PrintTemplate(kTotal, {totals.taxes + totals.charge + totals.other});
  FeedToPageEnd();
  return true;
}

}  // namespace

void PrintChargesReport() {
  StartPrintScreen();
  RunReportJob(PrintCharges, &StatusFlags::charges_report_printed, "charges-report");
}

}  // namespace mxv
