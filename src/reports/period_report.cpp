#include "reports/period_report.h"

#include <string>
#include <string_view>

#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_questions.h"
#include "reports/tax_code_totals.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

constexpr int kPageBreakAfter = 58;

constexpr std::string_view kPeriodColumns[] = {
    "  Account                Sales          Taxes          Other        Payments"};
constexpr ReportHead kPeriodHead = {"                                 PERIOD REPORT ",
                                    PrintHeadingWithPrintDate, kPeriodColumns};
constexpr std::string_view kAccountLine =
    "  \\          \\   ######,###.##   #####,###.##   #####,###.##   ######,###.##";
constexpr std::string_view kPeriodTotals =
    "  TOTALS        #######,###.##  ######,###.##  ######,###.##  #######,###.##";

// An empty line stands above the column line; every page of the report has this head.
constexpr std::string_view kSalesTaxColumns[] = {
    "", "        Tax Code               Sales          Other          Taxes"};
constexpr ReportHead kSalesTaxHead = {"                               SALES TAX REPORT ",
                                      PrintHeadingWithPrintDate, kSalesTaxColumns};
constexpr std::string_view kTaxCodeLine =
    "        ######         ######,###.##   #####,###.##   #####,###.##";
// Taxed charges whose code is no table entry, in the code column's place.
constexpr std::string_view kOtherCodesLine =
    "        OTHER CODES    ######,###.##   #####,###.##   #####,###.##";
constexpr std::string_view kSalesTaxTotals =
    "           TOTALS     #######,###.##  ######,###.##  ######,###.##";

// Sales, taxes, other and payments of an account, or of the whole period.
struct PeriodSums {
  double sales = 0, taxes = 0, other = 0, payments = 0;
};

TaxCodeTotals tax_totals;

void PrintAccountLine(const std::string& account_no, const PeriodSums& sums) {
  PrintTemplate(kAccountLine, {account_no, sums.sales, sums.taxes, sums.other, sums.payments});
}

void Add(PeriodSums& sums, const PeriodValues& record) {
  if (record.type == "C") {
    sums.sales += record.amount;
    sums.taxes += record.tax_amount;
    sums.other += record.other_amount;
  } else {
    sums.payments += record.amount;
  }
}

// The period report's pages, one line per account; false when cancelled. Fills tax_totals.
bool PrintPeriodPages() {
  PrintFirstPageHead(kPeriodHead);
  PeriodSums account_sums, totals;
  tax_totals = {};
  std::string previous_account;
  bool first_record = true;
  PeriodCall(kOpGetFirst);
  while (record_status == 0) {
    UnpackPeriod();
    const PeriodValues record = period_file.unpacked;
    if (record.account_no != previous_account) {
      if (first_record) {
        first_record = false;
      } else {
        PrintAccountLine(previous_account, account_sums);
        account_sums = {};
      }
      previous_account = record.account_no;
    }
    Add(account_sums, record);
    Add(totals, record);
    AddTaxedCharge(tax_totals, record);
    if (CancelledAfterBlock(kPageBreakAfter, [] { PrintContinuationHead(kPeriodHead); }))
      return false;
    SetPeriodKey(record.account_no);
    PeriodCall(kOpGetNext);
  }
  // The last account's line, printed with a blank number and zeros for an empty file.
  PrintAccountLine(previous_account, account_sums);
  PrintText("");
  PrintTemplate(kPeriodTotals, {totals.sales, totals.taxes, totals.other, totals.payments});
  FeedToPageEnd();
  return true;
}

void AddTo(TaxAmounts& totals, const TaxAmounts& entry) {
  totals.sales += entry.sales;
  totals.other += entry.other;
  totals.taxes += entry.taxes;
}

void BreakSalesTaxPageIfFull() {
  if (line_count <= kPageBreakAfter) return;
  FeedToPageEnd();
  PrintFirstPageHead(kSalesTaxHead);
}

// The sales tax report's pages: every code whose taxes show in cents, then the charges of codes
// outside the table when theirs do, then the totals. It has no cancel test.
void PrintSalesTaxPages() {
  PrintFirstPageHead(kSalesTaxHead);
  TaxAmounts totals;
  for (int code = 0; code < kTaxCodeCount; ++code) {
    const TaxAmounts& entry = tax_totals.codes[code];
    if (IsTaxAmount(entry.taxes)) {
      PrintTemplate(kTaxCodeLine, {code, entry.sales, entry.other, entry.taxes});
      AddTo(totals, entry);
    }
    BreakSalesTaxPageIfFull();
  }
  const TaxAmounts& others = tax_totals.other_codes;
  if (IsTaxAmount(others.taxes)) {
    PrintTemplate(kOtherCodesLine, {others.sales, others.other, others.taxes});
    AddTo(totals, others);
    BreakSalesTaxPageIfFull();
  }
  PrintText("");
  PrintTemplate(kSalesTaxTotals, {totals.sales, totals.other, totals.taxes});
  FeedToPageEnd();
}

bool PrintPeriodAndSalesTaxPages() {
  if (!PrintPeriodPages()) return false;
  if (tax_totals.taxed) PrintSalesTaxPages();
  return true;
}

}  // namespace

void PrintPeriodReport() {
  if (AskPrintDate() == "!") return;
  StartPrintScreen();
  RunReportJob(PrintPeriodAndSalesTaxPages, &StatusFlags::period_report_printed,
               "period-report");
}

}  // namespace mxv
