// Customer statements printed from small account and period files: the letterhead, the head on
// every page, the page end with its footer, the minimum amount, cancelling and the flag.
#include "reports/statements.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "period_fixture.h"
#include "platform/screen.h"
#include "records/record_manager.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

constexpr const char* kFlagsWithStatementsPrinted = "\"N\",\"N\",\"Y\",\"N\",.01\r\n";
constexpr const char* kNoFlagsPrinted = "\"N\",\"N\",\"N\",\"N\",.01\r\n";
// From the first account, today's date, the default minimum, Enter at the ready screen.
constexpr const char* kAllDefaults = "{Enter}{Enter}{Enter}{Enter}";

class StatementsTest : public PeriodFilesTest {
 protected:
  StatementsTest() {
    auto& lines = company_lines.lines;
    lines[2] = "123 Main Street";        // 15 characters: r = 8
    lines[3] = "Springfield, IL 62701";  // 21 characters: r = 10
    lines[4] = "(217) 555-0100";
    lines[5] = "Since 1952";  // not centred
    lines[6] = "Hardware - Lumber - Paint";
    lines[7] = "Thank you for your business!";
  }

  // A100: 100.00 brought forward, a charge and a payment; B200 paid in full; C300 without
  // activity; D400 paid more than it owed. Records entered out of key order.
  void AddFourAccounts() {
    AccountValues a = NamedAccount("A100", "Alder Supply Co", 60);
    a.address_1 = "12 Oak Street";
    a.address_2 = "Springfield IL 62701";
    a.address_3 = "USA";
    a.period_charges = 25;
    a.period_payments = 40;
    AddAccount(a);
    AccountValues b = NamedAccount("B200", "Birch & Sons");
    b.address_1 = "7 Birch Road";
    b.period_payments = 50;
    AddAccount(b);
    AddAccount(NamedAccount("C300", "Cedar Works"));
    AccountValues d = NamedAccount("D400", "Dogwood Landscaping", -20);
    d.address_1 = "400 Garden Way";
    d.period_payments = 30;
    AddAccount(d);
    AddPeriodRecord(PostedPayment("D400", "12-10-26", "CHK 77", "Payment on account", 30));
    AddPeriodRecord(PostedCharge("A100", "12-01-26", "INV1001", "Hardware", 20, 5));
    AddPeriodRecord(PostedPayment("B200", "12-09-26", "CHK9001", "Paid in full", 50));
    AddPeriodRecord(PostedPayment("A100", "12-05-26", "CHK 552", "Payment - thank you", 40));
  }

  // Only this period's charges: 30.00 in two lines.
  void AddChargesOnlyAccount() {
    AccountValues e = NamedAccount("E500", "Elm Street Diner");
    e.address_1 = "5 Elm Street";
    e.period_charges = 30;
    AddAccount(e);
    AddPeriodRecord(PostedCharge("E500", "12-03-26", "INV5001", "Coffee beans", 12.5, 1));
    AddPeriodRecord(PostedCharge("E500", "12-15-26", "INV5002", "Filters", 15, 1.5));
  }

  // 10.00 brought forward and the given number of 1.00 charges.
  void AddAccountWithCharges(int count) {
    AccountValues f = NamedAccount("F600", "Fir Hardware", 10);
    f.address_1 = "60 Fir Lane";
    f.period_charges = count;
    AddAccount(f);
    for (int i = 1; i <= count; ++i) {
      char reference[16];
      std::snprintf(reference, sizeof reference, "N%02d", i);
      AddPeriodRecord(PostedCharge("F600", "12-01-26", reference, "Nails", 1, 0));
    }
  }

  std::size_t JobCount() const { return headless_.printer.jobs.size(); }
};

TEST_F(StatementsTest, LetterheadStatementsForEveryAccountWithActivity) {
  AddFourAccounts();
  headless_.keyboard.Add(kAllDefaults);
  PrintStatements();
  // C300 (no activity) gets none; B200 paid in full shows 0.00, D400 a credit of -20.00.
  ExpectPrintout(OnlyJob(), "statements_letterhead.txt");
  EXPECT_EQ(status_flags.statements_printed, "Y");
  EXPECT_EQ(StatusFileText(), kFlagsWithStatementsPrinted);
  EXPECT_EQ(screen().cells, Screen{}.cells);  // cleared, white on black
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

// Company line 3 empty: the first 12 lines are empty, the footer is still printed.
TEST_F(StatementsTest, WithoutLetterheadTheTopTwelveLinesAreEmpty) {
  company_lines.lines[3].clear();
  AddFourAccounts();
  AddChargesOnlyAccount();
  headless_.keyboard.Add("E500{Enter}December 2026{Enter}{Enter}{Enter}");
  PrintStatements();
  ExpectPrintout(OnlyJob(), "statements_plain.txt");
  EXPECT_EQ(StatusFileText(), kFlagsWithStatementsPrinted);
}

TEST_F(StatementsTest, CompanyNameIsCentredOnHalfItsLengthRoundedToEven) {
  AddChargesOnlyAccount();
  struct Case {
    std::string name;
    int blanks;
  };
  for (const Case& c : {Case{std::string(19, 'N'), 30}, Case{std::string(20, 'N'), 30},
                        Case{std::string(21, 'N'), 30}, Case{std::string(22, 'N'), 29},
                        Case{std::string(23, 'N'), 28}}) {
    SCOPED_TRACE(c.name.size());
    headless_.printer.jobs.clear();
    company_lines.lines[1] = c.name;
    headless_.keyboard.Add(kAllDefaults);
    PrintStatements();
    ASSERT_EQ(OnlyJob().size(), 66u);
    EXPECT_EQ(OnlyJob()[3], std::string(c.blanks, ' ') + c.name);
  }
}

// 21 + 39 lines stay within line 60; the 40th passes it, so the page ends after it and the
// second page repeats the whole head, the previous balance included.
TEST_F(StatementsTest, FortyTransactionsRunOntoASecondPageUnderTheFullHead) {
  AddAccountWithCharges(40);
  headless_.keyboard.Add(kAllDefaults);
  PrintStatements();
  ExpectPrintout(OnlyJob(), "statements_two_pages.txt");
}

TEST_F(StatementsTest, ThirtyNineTransactionsFillOnePageToLine66) {
  AddAccountWithCharges(39);
  headless_.keyboard.Add(kAllDefaults);
  PrintStatements();
  // The two-page statement up to its 39th transaction, then the amount and the page end.
  std::vector<std::string> expected = ExpectedLines("statements_two_pages.txt");
  expected.resize(66);
  expected[60] = "";
  expected[61] = "                       Please Pay This Amount                          49.00";
  EXPECT_EQ(OnlyJob(), expected);
}

TEST_F(StatementsTest, AStatementIsDueWhenTheActivityReachesTheMinimum) {
  struct Case {
    double balance_90;
    const char* minimum_reply;
    bool statement;
  };
  for (Case c : {Case{0.99, "", true}, Case{0.98, "", false}, Case{0, "", false},
                 Case{0, "0", true}, Case{-0.001, "0", true}, Case{-0.0011, "0", false},
                 Case{-5, "0", false}, Case{-5, "-10", true}}) {
    SCOPED_TRACE(testing::Message() << c.balance_90 << " at minimum [" << c.minimum_reply << "]");
    AccountCall(kOpGetFirst);
    if (record_status == 0) AccountCall(kOpDelete);
    AddAccount(NamedAccount("M100", "Minimum", 0, 0, c.balance_90));
    headless_.printer.jobs.clear();
    status_flags.statements_printed = "N";
    headless_.keyboard.Add(std::string("{Enter}{Enter}") + c.minimum_reply + "{Enter}{Enter}");
    PrintStatements();
    EXPECT_EQ(JobCount(), c.statement ? 1u : 0u);
    EXPECT_EQ(StatusFileText(), kFlagsWithStatementsPrinted);  // the run was complete
  }
}

// Keys typed ahead are read once per statement, after its transactions; an account without a
// statement reads none. A C feeds the page without the amount to pay, the footer or the flag.
TEST_F(StatementsTest, ACancelStopsAfterTheCurrentStatementsTransactions) {
  AddFourAccounts();
  const std::vector<std::string> complete = ExpectedLines("statements_letterhead.txt");
  struct Case {
    const char* typed_ahead;
    std::size_t statements_before;  // printed whole
    std::size_t lines_of_the_last;  // its head and transactions
  };
  for (Case c : {Case{"{ahead}C", 0, 23}, Case{"{ahead}c{ahead}C", 1, 22},
                 Case{"{ahead}x{ahead}c{ahead}C", 2, 22}}) {
    SCOPED_TRACE(c.typed_ahead);
    headless_.printer.jobs.clear();
    headless_.keyboard.Add(std::string(kAllDefaults) + c.typed_ahead);
    PrintStatements();
    std::vector<std::string> expected(complete.begin(),
                                      complete.begin() + 66 * c.statements_before);
    expected.insert(expected.end(), complete.begin() + expected.size(),
                    complete.begin() + expected.size() + c.lines_of_the_last);
    expected.resize(66 * (c.statements_before + 1), "");
    EXPECT_EQ(OnlyJob(), expected);
    EXPECT_EQ(status_flags.statements_printed, "N");
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
  }
}

TEST_F(StatementsTest, EscAtAQuestionOrCAtTheReadyScreenPrintsNothing) {
  AddFourAccounts();
  for (const char* keys :
       {"{Esc}", "{Enter}{Esc}", "{Enter}{Enter}{Esc}", "{Enter}{Enter}{Enter}C"}) {
    SCOPED_TRACE(keys);
    headless_.keyboard.Add(keys);
    PrintStatements();
    EXPECT_EQ(JobCount(), 0u);
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
  }
}

TEST_F(StatementsTest, AnEmptyAccountFileAsksNothingAndPrintsNothing) {
  headless_.keyboard.Add("{Enter}");
  PrintStatements();
  EXPECT_EQ(JobCount(), 0u);
  EXPECT_EQ(headless_.keyboard.Remaining(), 1u);
  EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
}

}  // namespace
}  // namespace mxv::test
