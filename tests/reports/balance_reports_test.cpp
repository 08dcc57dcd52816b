// The account balance reports: printed from small account and period files, line for line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "period_fixture.h"
#include "platform/screen.h"
#include "reports/balance_reports.h"

namespace mxv::test {
namespace {

class BalanceReportsTest : public PeriodFilesTest {
 protected:
  // The example account, one without period records, and a credit with interest and a payment;
  // their period records are entered out of key order.
  void AddThreeAccounts() {
    AddAccount(NamedAccount("B200", "Birch & Sons", 0, 0, 12.5));
    AccountValues c = NamedAccount("C300", "Cedar Works", 0, -45);
    c.period_charges = 110;
    c.period_payments = 15;
    AddAccount(c);
    AddPeriodRecord(PostedCharge("C300", "12-10-26", "INV1002", "Lumber", 100, 0, 10));
    AddExampleAccount("A100");
    AddPeriodRecord(PostedPayment("C300", "12-12-26", "CHK 77", "Payment", 15));
  }
  // Past due candidates: exactly the default minimum, a cent under it, only 30 days, and large.
  void AddPastDueAccounts() {
    AccountValues a = NamedAccount("P100", "Exactly the minimum", 0, 0, 0.99);
    a.phone = "555-0100";
    AddAccount(a);
    AccountValues b = NamedAccount("P200", "Just under", 0, 0.98, 0);
    b.phone = "555-0200";
    AddAccount(b);
    AccountValues c = NamedAccount("P300", "Thirty days only", 1000);
    c.phone = "555-0300";
    c.period_charges = 500;  // in none of the figures
    AddAccount(c);
    AccountValues d = NamedAccount("P400", "Long overdue", 0, 1250.4, 310.25);
    d.phone = "555-0400";
    AddAccount(d);
  }
};

TEST_F(BalanceReportsTest, DetailedShowsPreviousBalanceEveryPostedLineAndTheNewBalance) {
  AddThreeAccounts();
  std::string status_before = StatusFileText();
  headless_.keyboard.Add("{Enter}{Enter}");  // from the first account, today's date
  PrintDetailedAccounts();
  ExpectPrintout(OnlyJob(), "detailed_three_accounts.txt");
  EXPECT_EQ(screen().cells, Screen{}.cells);  // cleared, white on black
  EXPECT_EQ(StatusFileText(), status_before);
}

TEST_F(BalanceReportsTest, DetailedKeepsEachAccountBlockWholeAndBreaksThePageBetweenThem) {
  for (int i = 1; i <= 18; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "N%03d", i);
    AddAccount(NamedAccount(number, "Account " + std::to_string(i), i));
  }
  headless_.keyboard.Add("{Enter}{Enter}");
  PrintDetailedAccounts();
  ExpectPrintout(OnlyJob(), "detailed_two_pages.txt");
}

TEST_F(BalanceReportsTest, DetailedContinuesABlockLongerThanThePageOnTheNextPage) {
  AddAccount(NamedAccount("A100", "Long Account"));
  for (int i = 1; i <= 60; ++i) {
    char reference[8];
    std::snprintf(reference, sizeof reference, "R%02d", i);
    AddPeriodRecord(PostedCharge("A100", "12-01-26", reference, "Charge", 1, 0));
  }
  AddAccount(NamedAccount("B200", "Short Account", 5));
  headless_.keyboard.Add("{Enter}{Enter}");
  PrintDetailedAccounts();
  ExpectPrintout(OnlyJob(), "detailed_long_block.txt");  // two pages of 66 lines
}

TEST_F(BalanceReportsTest, DetailedCancelledAfterABlockFeedsThePageWithoutTotals) {
  AddThreeAccounts();
  headless_.keyboard.Add("{Enter}{Enter}{ahead}C");
  PrintDetailedAccounts();
  ExpectPrintout(OnlyJob(), "detailed_cancelled.txt");
}

TEST_F(BalanceReportsTest, SummarySumsChargesAndPaymentsFromThePeriodRecords) {
  AddThreeAccounts();
  headless_.keyboard.Add("{Enter}");  // the print date only: it starts at the first account
  PrintSummaryAccounts();
  ExpectPrintout(OnlyJob(), "summary_three_accounts.txt");
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

TEST_F(BalanceReportsTest, PastDueListsMoreThanTheMinimumAndNeverA30DayAmount) {
  AddPastDueAccounts();
  headless_.keyboard.Add("{Enter}{Enter}");  // from the first account, minimum 0.99
  PrintPastDueAccounts();
  ExpectPrintout(OnlyJob(), "past_due_default_minimum.txt");
}

TEST_F(BalanceReportsTest, AgingListsEveryAccountFromTheBeginningAccount) {
  AddPastDueAccounts();
  headless_.keyboard.Add("P150{Enter}");  // the first account not less than P150 is P200
  PrintReceivablesAging();
  ExpectPrintout(OnlyJob(), "aging_from_p200.txt");
}

TEST_F(BalanceReportsTest, ABeginningAccountAfterEveryAccountPrintsHeadersAndZeroTotals) {
  struct Case {
    void (*report)();
    const char* keys;
    const char* expected;
  };
  AddThreeAccounts();
  for (Case c : {Case{PrintDetailedAccounts, "ZZZ{Enter}{Enter}", "detailed_past_end.txt"},
                 Case{PrintPastDueAccounts, "ZZZ{Enter}{Enter}", "past_due_past_end.txt"},
                 Case{PrintReceivablesAging, "ZZZ{Enter}", "aging_past_end.txt"}}) {
    SCOPED_TRACE(c.expected);
    headless_.printer.jobs.clear();
    headless_.keyboard.Add(c.keys);
    c.report();
    ExpectPrintout(OnlyJob(), c.expected);
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
  }
}

// Each report breaks its page once the lines printed pass its limit: the summary's 3-line blocks
// fill a first page with 17 accounts, the 2-line blocks of the other two with 26.
TEST_F(BalanceReportsTest, SummaryPastDueAndAgingBreakThePageBetweenBlocks) {
  for (int i = 1; i <= 30; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "N%03d", i);
    AddAccount(NamedAccount(number, "Account " + std::to_string(i), 0, i));
  }
  struct Case {
    void (*report)();
    const char* keys;
    int on_first_page;
    const char* title;
  };
  for (Case c : {Case{PrintSummaryAccounts, "{Enter}", 17, "SUMMARY ACCOUNTS REPORT"},
                 Case{PrintPastDueAccounts, "{Enter}{Enter}", 26, "PAST DUE ACCOUNTS"},
                 Case{PrintReceivablesAging, "{Enter}", 26, "ACCOUNTS RECEIVABLE REPORT"}}) {
    SCOPED_TRACE(c.title);
    headless_.printer.jobs.clear();
    headless_.keyboard.Add(c.keys);
    c.report();
    const std::vector<std::string>& job = OnlyJob();
    ASSERT_EQ(job.size(), 2u * 66);
    auto line_of = [&](int account) {
      char start[16];
      std::snprintf(start, sizeof start, "  N%03d", account);
      for (std::size_t i = 0; i < job.size(); ++i)
        if (job[i].rfind(start, 0) == 0) return static_cast<int>(i);
      return -1;
    };
    EXPECT_LT(line_of(c.on_first_page), 66);
    EXPECT_EQ(job[66], job[0]);  // the top-of-page line
    EXPECT_NE(job[67].find(c.title), std::string::npos);
    EXPECT_GT(line_of(c.on_first_page + 1), 66);
  }
}

TEST_F(BalanceReportsTest, EscAtAQuestionOrAnEmptyAccountFilePrintsNothing) {
  struct Case {
    void (*report)();
    const char* keys;
  };
  for (void (*report)() : {PrintDetailedAccounts, PrintPastDueAccounts, PrintReceivablesAging})
    report();  // an empty file: no question, so no key is read
  EXPECT_TRUE(headless_.display.snapshots.empty());
  AddThreeAccounts();
  for (Case c : {Case{PrintDetailedAccounts, "{Esc}"}, Case{PrintDetailedAccounts, "{Enter}{Esc}"},
                 Case{PrintSummaryAccounts, "{Esc}"}, Case{PrintPastDueAccounts, "{Esc}"},
                 Case{PrintPastDueAccounts, "{Enter}{Esc}"},
                 Case{PrintReceivablesAging, "{Esc}"}}) {
    SCOPED_TRACE(c.keys);
    headless_.keyboard.Add(c.keys);
    c.report();
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
  }
  EXPECT_TRUE(headless_.printer.jobs.empty());
}

}  // namespace
}  // namespace mxv::test
