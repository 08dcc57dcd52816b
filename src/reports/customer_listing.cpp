#include "reports/customer_listing.h"

#include "records/account_file.h"
#include "records/record_manager.h"
#include "reports/print_screens.h"
#include "reports/report_frame.h"

namespace mxv {

namespace {

constexpr int kPageBreakAfter = 57;

constexpr std::string_view kTitle = "                           CUSTOMER ACCOUNT LISTING ";
constexpr std::string_view kColumns1 =
    "  Account       Name                                                   Phone";
constexpr std::string_view kColumns2 =
    "                Address                                              Balance";
constexpr std::string_view kColumns3 = "                Comments";
constexpr std::string_view kNumberNamePhone =
    "  \\          \\  \\                                 \\            \\           \\";
constexpr std::string_view kAddressBalance =
    "                \\                                 \\             #########.##";
constexpr std::string_view kAddress = "                \\                                 \\";
constexpr std::string_view kComments =
    "                \\                                       \\";
constexpr std::string_view kCount = "                    ###### Accounts";

void PrintFirstPageHeader() {
  PrintText(kTopOfPageLine);
  PrintText(kRule);
  PrintText(kTitle);
  PrintHeadingWithToday();
  PrintText(kColumns1);
  PrintText(kColumns2);
  PrintText(kColumns3);
  PrintText(kRule);
  PrintText("");
}

void PrintContinuationHeader() {
  PrintText(kTopOfPageLine);
  PrintText(kTitle);
  PrintText(kRule);
  PrintText("");
}

// The aged balance leaves out period_charges, the charges posted since the last close.
void PrintAccountBlock(const AccountValues& a) {
  PrintTemplate(kNumberNamePhone, {a.account_no, a.name, a.phone});
  PrintTemplate(kAddressBalance, {a.address_1, a.balance_60 + a.balance_30 + a.balance_90});
  PrintTemplate(kAddress, {a.address_2});
  PrintTemplate(kAddress, {a.address_3});
  PrintTemplate(kComments, {a.comments});
  PrintText("");
}

// The listing's pages; false when cancelled.
bool PrintListing() {
  PrintFirstPageHeader();
  int count = 0;
  AccountCall(kOpGetFirst);
  while (record_status == 0) {
    UnpackAccount();
    PrintAccountBlock(account_file.unpacked);
    ++count;
    if (CancelledAfterBlock(kPageBreakAfter, PrintContinuationHeader)) return false;
    SetAccountKey(account_file.unpacked.account_no);
    AccountCall(kOpGetNext);
  }
  PrintText("");
  PrintTemplate(kCount, {count});
  FeedToPageEnd();
  return true;
}

}  // namespace

void PrintCustomerListing() {
  StartPrintScreen();
  if (RunPrintJob(PrintListing)) ClearReportScreen();
}

}  // namespace mxv
