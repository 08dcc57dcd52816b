// The period report and the sales tax report, printed from small period files: the account
// lines, the totals, which charges count as taxed, the tax code table and the flag.
#include "reports/period_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "period_fixture.h"
#include "platform/screen.h"
#include "reports/tax_code_totals.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

constexpr const char* kFlagsWithPeriodReportPrinted = "\"N\",\"N\",\"N\",\"Y\",.01\r\n";
constexpr const char* kNoFlagsPrinted = "\"N\",\"N\",\"N\",\"N\",.01\r\n";

PeriodValues ChargeWithCode(std::string account_no, double amount, double tax, double other,
                            std::string tax_code) {
  PeriodValues p =
      PostedCharge(std::move(account_no), "12-01-26", "INV", "Goods", amount, tax, other);
  p.tax_code = std::move(tax_code);
  return p;
}

TEST(TaxCodeIndexTest, TheCodeReadAsANumberToTheNearestWholeNumber) {
  struct Case {
    const char* code;
    int index;
  };
  for (Case c : {Case{"01", 1}, Case{"1", 1}, Case{" 1", 1}, Case{"00", 0}, Case{"99", 99},
                 Case{"  ", 0}, Case{"AB", 0}, Case{"7X", 7}, Case{"9E", 9}, Case{".6", 1},
                 Case{".5", 0}, Case{"-0", 0}, Case{"-1", -1}, Case{"-9", -1}}) {
    EXPECT_EQ(TaxCodeIndex(c.code), c.index) << "[" << c.code << "]";
  }
}

TEST(TaxCodeTotalsTest, OnlyChargesWhoseTaxShowsInCentsAreAdded) {
  TaxCodeTotals totals;
  AddTaxedCharge(totals, ChargeWithCode("A", 10, 0.009, 0, "01"));
  AddTaxedCharge(totals, ChargeWithCode("A", 10, -0.009, 0, "01"));
  PeriodValues payment = PostedPayment("A", "12-01-26", "CHK", "Paid", 10);
  payment.tax_amount = 5;  // never read for a payment
  AddTaxedCharge(totals, payment);
  EXPECT_FALSE(totals.taxed);
  EXPECT_EQ(totals.codes[1].sales, 0);

  AddTaxedCharge(totals, ChargeWithCode("A", 10, 0.0091, 1, "01"));
  AddTaxedCharge(totals, ChargeWithCode("A", 20, -0.5, 2, "1"));
  AddTaxedCharge(totals, ChargeWithCode("A", 30, 3, 4, "-5"));
  EXPECT_TRUE(totals.taxed);
  EXPECT_DOUBLE_EQ(totals.codes[1].sales, 30);
  EXPECT_DOUBLE_EQ(totals.codes[1].taxes, 0.0091 - 0.5);
  EXPECT_DOUBLE_EQ(totals.codes[1].other, 3);
  // A code outside the table goes to no entry of it.
  for (int code = 0; code < kTaxCodeCount; ++code) {
    if (code == 1) continue;
    EXPECT_EQ(totals.codes[code].taxes, 0) << code;
  }
  EXPECT_DOUBLE_EQ(totals.other_codes.sales, 30);
  EXPECT_DOUBLE_EQ(totals.other_codes.taxes, 3);
  EXPECT_DOUBLE_EQ(totals.other_codes.other, 4);
}

class PeriodReportTest : public PeriodFilesTest {
 protected:
  std::size_t JobCount() const { return headless_.printer.jobs.size(); }
};

TEST_F(PeriodReportTest, AnEmptyPeriodFilePrintsOneBlankLineOfZerosAndSetsTheFlag) {
  headless_.keyboard.Add("{Enter}");
  PrintPeriodReport();
  ExpectPrintout(OnlyJob(), "period_empty.txt");  // and no sales tax report
  EXPECT_EQ(status_flags.period_report_printed, "Y");
  EXPECT_EQ(StatusFileText(), kFlagsWithPeriodReportPrinted);
  EXPECT_EQ(screen().cells, Screen{}.cells);  // cleared, white on black
}

// A's charges carry the codes "01" and "1": one entry, code 1. B has only a payment.
TEST_F(PeriodReportTest, TwoAccountsGiveTwoLinesAndTheirCodesOneSalesTaxEntry) {
  AddPeriodRecord(PostedPayment("B200", "12-09-26", "CHK9001", "Payment", 75));
  AddPeriodRecord(ChargeWithCode("A100", 100, 6.25, 2, "01"));
  AddPeriodRecord(ChargeWithCode("A100", 40, 2.5, 0, "1"));
  headless_.keyboard.Add("{Enter}");
  PrintPeriodReport();
  ExpectPrintout(OnlyJob(), "period_two_accounts.txt");
  EXPECT_EQ(StatusFileText(), kFlagsWithPeriodReportPrinted);
}

// C300's tax of 0.005 shows in the period report only; D400's tax and its reversal leave code 3
// at 0.00, so it is not listed though its sales count; E500's code -1 is no table entry and
// shows on the OTHER CODES line.
TEST_F(PeriodReportTest, TheSalesTaxReportListsOnlyTaxesThatShowInCents) {
  AddPeriodRecord(ChargeWithCode("C300", 10, 0.005, 0, "02"));
  AddPeriodRecord(ChargeWithCode("D400", 50, 3, 0, "03"));
  AddPeriodRecord(ChargeWithCode("D400", 0, -3, 0, "03"));
  AddPeriodRecord(ChargeWithCode("E500", 20, 1.25, 0.5, "-1"));
  AddPeriodRecord(ChargeWithCode("F600", 10, 0.7, 0, "07"));
  headless_.keyboard.Add("{Enter}");
  PrintPeriodReport();
  ExpectPrintout(OnlyJob(), "period_tax_cases.txt");
}

TEST_F(PeriodReportTest, WithoutATaxedChargeThereIsNoSalesTaxReport) {
  AddPeriodRecord(ChargeWithCode("C300", 10, 0.005, 0, "02"));
  AddPeriodRecord(ChargeWithCode("D400", 50, 0, 1, "03"));
  headless_.keyboard.Add("{Enter}");
  PrintPeriodReport();
  ASSERT_EQ(OnlyJob().size(), 66u);
  EXPECT_EQ(OnlyJob()[7],
            "  C300                   10.00           0.01           0.00            0.00");
  EXPECT_EQ(StatusFileText(), kFlagsWithPeriodReportPrinted);
}

// 53 accounts: the 52nd line is line 59, past 58, so page 2 starts with the 5-line header and
// holds the last account's line and the totals.
TEST_F(PeriodReportTest, ThePeriodReportBreaksAfterLine58WithTheShortHeader) {
  for (int i = 1; i <= 53; ++i) {
    char account_no[16];
    std::snprintf(account_no, sizeof account_no, "K%03d", i);
    AddPeriodRecord(PostedPayment(account_no, "12-01-26", "CHK", "Payment", 1));
  }
  headless_.keyboard.Add("{Enter}");
  PrintPeriodReport();
  const std::vector<std::string>& job = OnlyJob();
  ASSERT_EQ(job.size(), 2u * 66u);
  const std::vector<std::string> head = ExpectedLines("period_empty.txt");
  EXPECT_EQ(std::vector<std::string>(job.begin(), job.begin() + 7),
            std::vector<std::string>(head.begin(), head.begin() + 7));
  EXPECT_EQ(job[58],
            "  K052                    0.00           0.00           0.00            1.00");
  EXPECT_EQ(job[59], "");
  EXPECT_EQ(std::vector<std::string>(job.begin() + 66, job.begin() + 71),
            (std::vector<std::string>{head[0], head[2], head[4], head[5], head[6]}));
  EXPECT_EQ(job[71],
            "  K053                    0.00           0.00           0.00            1.00");
  EXPECT_EQ(job[72], "");
  EXPECT_EQ(job[73],
            "  TOTALS                  0.00           0.00           0.00           53.00");
  EXPECT_EQ(job[74], "");
}

// 52 codes with tax: the 51st line is line 59, so the 52nd code follows the full 8-line header.
TEST_F(PeriodReportTest, TheSalesTaxReportBreaksAfterLine58WithItsFullHeader) {
  for (int code = 0; code < 52; ++code) {
    char tax_code[16];
    std::snprintf(tax_code, sizeof tax_code, "%02d", code);
    AddPeriodRecord(ChargeWithCode("A100", 1, 0.1, 0, tax_code));
  }
  headless_.keyboard.Add("{Enter}");
  PrintPeriodReport();
  const std::vector<std::string>& job = OnlyJob();
  ASSERT_EQ(job.size(), 3u * 66u);
  const std::vector<std::string> tax_pages = ExpectedLines("period_two_accounts.txt");
  const std::vector<std::string> header(tax_pages.begin() + 66, tax_pages.begin() + 74);
  EXPECT_EQ(std::vector<std::string>(job.begin() + 66, job.begin() + 74), header);
  EXPECT_EQ(job[66 + 8], "             0                  1.00           0.00           0.10");
  EXPECT_EQ(job[66 + 58], "            50                  1.00           0.00           0.10");
  EXPECT_EQ(job[66 + 59], "");
  EXPECT_EQ(std::vector<std::string>(job.begin() + 132, job.begin() + 140), header);
  EXPECT_EQ(job[140], "            51                  1.00           0.00           0.10");
  EXPECT_EQ(job[141], "");
  EXPECT_EQ(job[142], "           TOTALS              52.00           0.00           5.20");
}

TEST_F(PeriodReportTest, ACancelFeedsThePageWithoutTotalsSalesTaxReportOrFlag) {
  AddPeriodRecord(ChargeWithCode("A100", 100, 6.25, 2, "01"));
  AddPeriodRecord(PostedPayment("B200", "12-09-26", "CHK9001", "Payment", 75));
  const std::vector<std::string> complete = ExpectedLines("period_two_accounts.txt");
  struct Case {
    const char* typed_ahead;
    std::size_t lines_kept;  // the C is polled once per record
  };
  for (Case c : {Case{"{ahead}C", 7}, Case{"{ahead}c{ahead}C", 8}}) {
    SCOPED_TRACE(c.typed_ahead);
    headless_.printer.jobs.clear();
    headless_.keyboard.Add(std::string("{Enter}") + c.typed_ahead);
    PrintPeriodReport();
    std::vector<std::string> expected(complete.begin(), complete.begin() + c.lines_kept);
    if (c.lines_kept == 8)  // A100's line, with its one charge
      expected[7] = "  A100                  100.00           6.25           2.00            0.00";
    expected.resize(66, "");
    EXPECT_EQ(OnlyJob(), expected);
    EXPECT_EQ(status_flags.period_report_printed, "N");
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
  }
}

TEST_F(PeriodReportTest, EscAtTheDatePrintsNothing) {
  AddPeriodRecord(ChargeWithCode("A100", 100, 6.25, 2, "01"));
  headless_.keyboard.Add("{Esc}");
  PrintPeriodReport();
  EXPECT_EQ(JobCount(), 0u);
  EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
}

}  // namespace
}  // namespace mxv::test
