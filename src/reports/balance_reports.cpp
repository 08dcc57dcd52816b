/*
 * Prints four balance reports along one path: the questions come first, then PrintReport starts
 * the printing screen and runs a page function as a print job. Each page function prints its
 * heading, walks the accounts with PrintAccountBlocks and adds up totals on the way; a cancelled
 * walk makes it return false before the totals are printed. A walk begins at the record the
 * account file stands on, so the position has to be set first, by the beginning-account question
 * or by a Get First.
 */
#include "reports/balance_reports.h"

#include <string_view>

#include "records/account_file.h"
#include "records/record_manager.h"
#include "reports/account_activity.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_questions.h"

namespace mxv {

namespace {

constexpr std::string_view kAccountNameLine =
    "  \\         \\  \\                                 \\";

// Walks the account file from the positioned record (record_status 0 when there is one),
// calling print_block for each; false when a C cancelled after a block.
template <class Block>
bool PrintAccountBlocks(int page_break_after, void (*continuation_head)(), Block print_block) {
  // The cancel check comes after print_block, so an account that has begun printing is finished
  // first. It also runs for an account whose block printed nothing.
  return ForEachAccountFromPosition([&](const AccountValues& account) {
    print_block(account);
    return !CancelledAfterBlock(page_break_after, continuation_head);
  });
}

// Runs the pages as one print job behind the printing screen; a finished run clears it.
void PrintReport(bool (*pages)(), std::string_view job_name) {
  StartPrintScreen();
  // The null flag means that a finished run marks no report as printed, unlike the charges report,
  // which passes its flag here.
  RunReportJob(pages, nullptr, job_name);
}

constexpr std::string_view kDetailedColumns[] = {
    "  Account      Name                                   Previous",
    "  Date      Reference  Description                                   Amounts"};
// First and continuation pages share this head, so a change to the columns shows on both.
constexpr ReportHead kDetailedHead = {"                           DETAILED ACCOUNTS REPORT ",
                                      PrintHeadingWithPrintDate, kDetailedColumns};

// A named function because it is needed twice: by the walk between accounts and by KeepOnPage
// inside an account's block.
void PrintDetailedContinuationHead() { PrintContinuationHead(kDetailedHead); }

bool PrintDetailedPages() {
  PrintFirstPageHead(kDetailedHead);
  double total = 0;
  // An account's block is kept whole unless it is longer than the rest of the page.
  const bool completed = PrintAccountBlocks(
      58, PrintDetailedContinuationHead, [&total](const AccountValues& account) {
        const double previous = PreviousBalance(account);
        PrintTemplate("  \\         \\  \\                                 \\ ####,###.##",
                      {account.account_no, account.name, previous});
        // The total takes the previous balance here and each signed value below, so it ends as the
        // sum of the new balances. With 100.00 previous, a charge of 50.00 and a payment of 30.00,
        // both balance and total grow to 120.00 for a first account.
        total += previous;
        double balance = previous;
        ForEachPeriodRecordOf(account.account_no, [&](const PeriodValues& record) {
          const double value = SignedValue(record);
          // Asked before each line after the block's first, because the number of transactions is
          // not known ahead and the block may outgrow the page.
          KeepOnPage(PrintDetailedContinuationHead);
          PrintTemplate(kTransactionLine,
                        {record.date, record.reference, record.description, value});
          balance += value;
          total += value;
        });
        KeepOnPage(PrintDetailedContinuationHead);
        PrintTemplate("               NEW BALANCE                      #######,###.##", {balance});
        KeepOnPage(PrintDetailedContinuationHead);
        PrintText("");
      });
  if (!completed) return false;
  PrintText("");
  PrintTemplate("               TOTAL ACCOUNTS RECEIVABLE       ########,###.##", {total});
  FeedToPageEnd();
  return true;
}

constexpr std::string_view kSummaryAmounts =
    "                         #####,###.## #####,###.## #####,###.## #####,###.##";

constexpr std::string_view kSummaryColumns[] = {
    "  Account      Name",
    "                             Previous      Charges     Payments        Total"};
constexpr ReportHead kSummaryHead = {"                            SUMMARY ACCOUNTS REPORT ",
                                     PrintHeadingWithPrintDate, kSummaryColumns};

bool PrintSummaryPages() {
  PrintFirstPageHead(kSummaryHead);
  double previous_total = 0, charges_total = 0, payments_total = 0, total = 0;
  // This report asks for no beginning account, so it sets the position itself; the read also gives
  // record_status the value the walk tests first.
  AccountCall(kOpGetFirst);
  const bool completed = PrintAccountBlocks(
      58, [] { PrintContinuationHead(kSummaryHead); },
      [&](const AccountValues& account) {
        const double previous = PreviousBalance(account);
        PrintTemplate(kAccountNameLine, {account.account_no, account.name});
        double charges = 0, payments = 0;
        ForEachPeriodRecordOf(account.account_no, [&](const PeriodValues& record) {
          // A payment's signed value is its amount taken off.
          if (record.type == "C") {
            charges += SignedValue(record);
          } else {
            // SignedValue gives -30.00 for a payment of 30.00, and subtracting that raises
            // payments by 30.00, so the column shows a positive figure. Every type other than "C"
            // lands here.
            payments -= SignedValue(record);
          }
        });
        // Payments are held as positive sums, so they come off here: 100.00 + 50.00 - 30.00 =
        // 120.00, the same figure the detailed report reaches as its new balance.
        const double balance = previous + charges - payments;
        PrintTemplate(kSummaryAmounts, {previous, charges, payments, balance});
        PrintText("");
        previous_total += previous;
        charges_total += charges;
        payments_total += payments;
        total += balance;
      });
  if (!completed) return false;
  PrintText("");
  PrintTemplate("               TOTALS    #####,###.## #####,###.## #####,###.## #####,###.##",
                {previous_total, charges_total, payments_total, total});
  FeedToPageEnd();
  return true;
}

constexpr std::string_view kPastDueColumns[] = {
    "  Account      Name ",
    "               Phone                                  60 Days        90 Days"};
constexpr ReportHead kPastDueHead = {"                              PAST DUE ACCOUNTS ",
                                     PrintHeadingWithToday, kPastDueColumns};

bool PrintPastDuePages() {
  PrintFirstPageHead(kPastDueHead);
  int count = 0;
  double total_60 = 0, total_90 = 0;
  const bool completed = PrintAccountBlocks(
      59, [] { PrintContinuationHead(kPastDueHead); },
      [&](const AccountValues& account) {
        // Only the two older amounts count; balance_30 plays no part in the choice and is not
        // printed.
        const double past_due = account.balance_90 + account.balance_60;
        // With a minimum of 50.00, an account owing 30.00 and 20.00 is left out and one owing
        // 50.01 is listed. An account left out adds nothing to the count or the totals.
        if (!(minimum_amount < past_due)) return;  // strictly more than the minimum
        PrintTemplate(kAccountNameLine, {account.account_no, account.name});
        PrintTemplate(
            "                 \\           \\                  ######,###.##  ######,###.##",
            {account.phone, account.balance_60, account.balance_90});
        total_60 += account.balance_60;
        total_90 += account.balance_90;
        ++count;
      });
  if (!completed) return false;
  PrintText("");
  PrintTemplate("               TOTALS       ##,### Accounts    #######,###.## #######,###.##",
                {count, total_60, total_90});
  FeedToPageEnd();
  return true;
}

constexpr std::string_view kAgedAmounts =
    "                                 ######,###.##  ######,###.##  ######,###.##";

constexpr std::string_view kAgingColumns[] = {
    "  Account      Name ",
    "                                       30 Days        60 Days        90 Days"};
constexpr ReportHead kAgingHead = {"                          ACCOUNTS RECEIVABLE REPORT ",
                                   PrintHeadingWithToday, kAgingColumns};

// Works from the account record alone: the period's charges and payments are neither shown nor
// added.
bool PrintAgingPages() {
  PrintFirstPageHead(kAgingHead);
  double total_30 = 0, total_60 = 0, total_90 = 0;
  const bool completed = PrintAccountBlocks(
      58, [] { PrintContinuationHead(kAgingHead); },
      [&](const AccountValues& account) {
        PrintTemplate(kAccountNameLine, {account.account_no, account.name});
        PrintTemplate(kAgedAmounts, {account.balance_30, account.balance_60, account.balance_90});
        total_30 += account.balance_30;
        total_60 += account.balance_60;
        total_90 += account.balance_90;
      });
  if (!completed) return false;
  PrintText("");
  PrintText("");
  PrintTemplate("               TOTALS            ######,###.##  ######,###.##  ######,###.##",
                {total_30, total_60, total_90});
  PrintText("");
  // Amounts of 100.00, 40.00 and 10.00 give 150.00. Unlike PreviousBalance, this does not add the
  // period's payments back, so the two reports' totals can differ.
  PrintTemplate("               TOTAL RECEIVABLES                             ########,###.##",
                {total_60 + total_30 + total_90});
  FeedToPageEnd();
  return true;
}

}  // namespace

void PrintDetailedAccounts() {
  // The questions run left to right: the print date is asked only once a beginning account is
  // positioned, and an answer of "!" leaves before the screen and the job are started.
  if (!PositionAtBeginningAccount() || AskPrintDate() == "!") return;
  PrintReport(PrintDetailedPages, "detailed-accounts");
}

void PrintSummaryAccounts() {
  if (AskPrintDate() == "!") return;
  PrintReport(PrintSummaryPages, "summary-accounts");
}

void PrintPastDueAccounts() {
  // The minimum has to be settled before the job starts, since PrintPastDuePages compares every
  // account it visits with it.
  if (!PositionAtBeginningAccount() || AskMinimumAmount() == "!") return;
  PrintReport(PrintPastDuePages, "past-due-accounts");
}

void PrintReceivablesAging() {
  // No print date is asked for, as the aging head uses PrintHeadingWithToday.
  if (!PositionAtBeginningAccount()) return;
  PrintReport(PrintAgingPages, "receivables-aging");
}

}  // namespace mxv
