/*
 * Prints every account in one print job: PrintListing starts at the first record, prints a block
 * for each account, counts it and ends with the count. The first page carries the column lines and
 * later pages only the title heading. A cancelled run stops after a whole block and prints no
 * count.
 */
#include "reports/customer_listing.h"

#include "records/account_file.h"
#include "records/record_manager.h"
#include "reports/account_activity.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"

namespace mxv {

namespace {

// Used only between accounts, after a whole block of six lines; a change to the block's length
// affects how this limit works out on the page.
constexpr int kPageBreakAfter = 57;

constexpr std::string_view kTitle = "                           CUSTOMER ACCOUNT LISTING ";
constexpr std::string_view kColumns[] = {
    "  Account       Name                                                   Phone",
    "                Address                                              Balance",
    "                Comments"};
constexpr ReportHead kHead = {kTitle, PrintHeadingWithToday, kColumns};
// A later page repeats none of the column lines.
constexpr ReportHead kLaterPagesHead = {kTitle, PrintHeadingWithToday, {}};

constexpr std::string_view kNumberNamePhone =
    "  \\          \\  \\                                 \\            \\           \\";
constexpr std::string_view kAddressBalance =
    "                \\                                 \\             #########.##";
constexpr std::string_view kAddress = "                \\                                 \\";
constexpr std::string_view kComments =
    "                \\                                       \\";
constexpr std::string_view kCount = "                    ###### Accounts";

// The aged balance leaves out period_charges, the charges posted since the last close.
void PrintAccountBlock(const AccountValues& a) {
  PrintTemplate(kNumberNamePhone, {a.account_no, a.name, a.phone});
  // Amounts of 100.00, 40.00 and 10.00 print as 150.00 beside the first address line.
  PrintTemplate(kAddressBalance, {a.address_1, a.balance_60 + a.balance_30 + a.balance_90});
  // Blank address lines are printed too, which keeps every block the same length.
  PrintTemplate(kAddress, {a.address_2});
  PrintTemplate(kAddress, {a.address_3});
  PrintTemplate(kComments, {a.comments});
  PrintText("");
}

// The listing's pages; false when cancelled.
bool PrintListing() {
  PrintFirstPageHead(kHead);
  int count = 0;
  // Sets both the position and the record_status that the walk tests before its first visit; on a
  // nonzero status no block is printed and the count is 0.
  AccountCall(kOpGetFirst);
  const bool completed = ForEachAccountFromPosition([&count](const AccountValues& account) {
    PrintAccountBlock(account);
    ++count;
    return !CancelledAfterBlock(kPageBreakAfter, [] { PrintContinuationHead(kLaterPagesHead); });
  });
  if (!completed) return false;
  PrintText("");
  PrintTemplate(kCount, {count});
  FeedToPageEnd();
  return true;
}

}  // namespace

void PrintCustomerListing() {
  StartPrintScreen();
  RunReportJob(PrintListing, nullptr, "customer-listing");
}

}  // namespace mxv
