// The charges and payments reports, printed from small transaction files: their pages, their
// flags, cancelling and a failing printer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/io_failure.h"
#include "platform/printer_destination.h"
#include "report_fixture.h"
#include "reports/charges_report.h"
#include "reports/payments_report.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

constexpr const char* kFlagsWithChargesPrinted = "\"Y\",\"N\",\"N\",\"N\",.01\r\n";
constexpr const char* kFlagsWithPaymentsPrinted = "\"N\",\"Y\",\"N\",\"N\",.01\r\n";
constexpr const char* kNoFlagsPrinted = "\"N\",\"N\",\"N\",\"N\",.01\r\n";

TransactionValues Transaction(std::string account_no, std::string name, std::string date,
                              std::string reference, std::string description, std::string type,
                              double amount, double tax_amount = 0, double other_amount = 0) {
  TransactionValues t;
  t.account_no = std::move(account_no);
  t.name = std::move(name);
  t.date = std::move(date);
  t.reference = std::move(reference);
  t.description = std::move(description);
  t.type = std::move(type);
  t.amount = amount;
  t.tax_amount = tax_amount;
  t.other_amount = other_amount;
  t.tax_code = "07";
  return t;
}

class PendingReportsTest : public ReportFilesTest {
 protected:
  // Three charges and two payments, entered out of key order.
  void AddTransactions() {
    AddTransaction(Transaction("A100", "Alder Supply Co", "12-01-26", "INV1001", "Lumber", "C",
                               10.00, 0.50, 0.00));
    AddTransaction(
        Transaction("C300", "Cedar Works", "12-10-26", "CM0007", "Returned goods", "C", -40, -2.8));
    AddTransaction(Transaction("A100", "Alder Supply Co", "12-05-26", "CHK554",
                               "Payment, thank you", "P", 25));
    AddTransaction(Transaction("123456789012", "Dogwood Landscaping", "12-02-26", "INV2002",
                               "Sod and mulch, front lawn", "C", 1234.5, 86.42, 2.675));
    AddTransaction(
        Transaction("B200", "Birch & Sons", "12-09-26", "CHK9001", "Settlement", "P", 1000000));
  }
};

TEST_F(PendingReportsTest, EmptyFilesPrintHeadersAndZeroTotalsAndSetTheirFlags) {
  PrintChargesReport();
  ExpectPrintout(OnlyJob(), "charges_empty.txt");
  EXPECT_EQ(status_flags.charges_report_printed, "Y");
  EXPECT_EQ(StatusFileText(), kFlagsWithChargesPrinted);
  EXPECT_EQ(screen().cells, Screen{}.cells);

  headless_.printer.jobs.clear();
  status_flags.charges_report_printed = "N";
  PrintPaymentsReport();
  ExpectPrintout(OnlyJob(), "payments_empty.txt");
  EXPECT_EQ(StatusFileText(), kFlagsWithPaymentsPrinted);
}

// Covers a charge of 10.00 + 0.50 + 0.00, a 12-character account number in the 11-column
// field, a credit, and totals whose half cent a binary sum would lose (1291.2949999...).
TEST_F(PendingReportsTest, ChargesReportListsEveryChargeWithItsTotals) {
  AddTransactions();
  PrintChargesReport();
  ExpectPrintout(OnlyJob(), "charges.txt");
  EXPECT_EQ(StatusFileText(), kFlagsWithChargesPrinted);
}

// A payment too wide for its column shows as "%" and the whole amount.
TEST_F(PendingReportsTest, PaymentsReportListsEveryPaymentWithTheTotal) {
  AddTransactions();
  PrintPaymentsReport();
  ExpectPrintout(OnlyJob(), "payments.txt");
  EXPECT_EQ(StatusFileText(), kFlagsWithPaymentsPrinted);
}

TEST_F(PendingReportsTest, ACancelFeedsThePagePrintsNoTotalsAndLeavesTheFlag) {
  AddTransactions();
  struct Case {
    const char* keys;
    std::size_t lines_kept;  // of the complete report
  };
  // Polled once per record: the C is seen after the first record, or after the last one
  // when four other keys (lower-case c among them) come before it.
  for (Case c : {Case{"{ahead}C", 9 + 4}, Case{"{ahead}c{ahead}x{ahead}c{ahead}1{ahead}C", 21}}) {
    SCOPED_TRACE(c.keys);
    headless_.printer.jobs.clear();
    headless_.keyboard.Add(c.keys);
    PrintChargesReport();
    std::vector<std::string> expected = ExpectedLines("charges.txt");
    expected.resize(c.lines_kept);
    expected.resize(66, "");
    EXPECT_EQ(OnlyJob(), expected);
    EXPECT_EQ(status_flags.charges_report_printed, "N");
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
  }
  headless_.printer.jobs.clear();
  headless_.keyboard.Add("{ahead}C");
  PrintPaymentsReport();
  EXPECT_EQ(OnlyJob().size(), 66u);
  EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
}

TEST_F(PendingReportsTest, ALowerCaseCDoesNotCancel) {
  AddTransactions();
  headless_.keyboard.Add("{ahead}c{ahead}c");
  PrintChargesReport();
  ExpectPrintout(OnlyJob(), "charges.txt");
  EXPECT_EQ(StatusFileText(), kFlagsWithChargesPrinted);
}

// 13 charges: 9 + 12 x 4 = 57 lines do not pass 58; the 13th block does, and page 2 starts
// with the 7-line continuation header.
TEST_F(PendingReportsTest, ChargesPageBreaksAfterLine58WithTheShortHeader) {
  for (int i = 0; i < 13; ++i)
    AddTransaction(
        Transaction("K" + std::to_string(100 + i), "Customer", "12-01-26", "R", "D", "C", 1));
  PrintChargesReport();
  const std::vector<std::string>& job = OnlyJob();
  ASSERT_EQ(job.size(), 2u * 66u);
  std::vector<std::string> header = ExpectedLines("charges.txt");
  std::vector<std::string> continuation = {header[0], header[2], header[4], header[5],
                                           header[6], header[7], header[8]};
  EXPECT_EQ(job[9 + 12 * 4], "  K112                 Customer                            ");
  EXPECT_EQ(job[61], "");  // fed from line 62 to 66
  EXPECT_EQ(std::vector<std::string>(job.begin() + 66, job.begin() + 73), continuation);
  EXPECT_EQ(job[73], "");  // the next line after the header: the totals follow
  EXPECT_EQ(job[74],
            "                        TOTALS               13.00         0.00         0.00");
}

// 18 payments: 8 + 16 x 3 = 56 lines do not pass 58; the 17th block does, and page 2 starts
// with the 6-line continuation header and the 18th.
TEST_F(PendingReportsTest, PaymentsPageBreaksAfterLine58WithTheShortHeader) {
  for (int i = 0; i < 18; ++i)
    AddTransaction(
        Transaction("K" + std::to_string(100 + i), "Customer", "12-01-26", "R", "D", "P", 1));
  PrintPaymentsReport();
  const std::vector<std::string>& job = OnlyJob();
  ASSERT_EQ(job.size(), 2u * 66u);
  std::vector<std::string> header = ExpectedLines("payments.txt");
  std::vector<std::string> continuation = {header[0], header[2], header[4],
                                           header[5], header[6], header[7]};
  EXPECT_EQ(job[8 + 16 * 3], "  K116                 Customer                            ");
  EXPECT_EQ(job[59], "");  // fed from line 60 to 66
  EXPECT_EQ(std::vector<std::string>(job.begin() + 66, job.begin() + 72), continuation);
  EXPECT_EQ(job[72], "  K117                 Customer                            ");
  EXPECT_EQ(job[76],
            "                        TOTAL                                          18.00");
}

// Printer that fails on a line, or when the job is handed over at its end.
class FailingPrinter : public CapturedPrinter {
 public:
  explicit FailingPrinter(std::size_t fail_at_line) : fail_at_line_(fail_at_line) {}
  void PrintLine(std::string_view line) override {
    if (fail_at_line_ != 0 && jobs.back().size() + 1 == fail_at_line_)
      throw IoFailure(kErrorDeviceNotReady, "printer off line");
    CapturedPrinter::PrintLine(line);
  }
  void EndJob() override {
    if (fail_at_line_ == 0) throw IoFailure(kErrorDeviceNotReady, "lp exited with status 1");
  }

 private:
  std::size_t fail_at_line_;  // 0: at the end of the job
};

TEST_F(PendingReportsTest, APrinterFailureLeavesTheReportWithItsFlagUnchanged) {
  AddTransactions();
  for (std::size_t fail_at : {std::size_t{12}, std::size_t{0}}) {
    SCOPED_TRACE(fail_at);
    FailingPrinter printer(fail_at);
    platform().printer = &printer;
    try {
      PrintChargesReport();
      ADD_FAILURE() << "the failure did not reach the caller";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.error_number, kErrorDeviceNotReady);
    }
    EXPECT_EQ(printer.jobs.at(0).size(), fail_at == 0 ? 66u : fail_at - 1);
    EXPECT_EQ(status_flags.charges_report_printed, "N");
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
    EXPECT_THROW(PrintPaymentsReport(), IoFailure);
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
    platform().printer = &headless_.printer;
  }
}

TEST_F(PendingReportsTest, APrinterCommandThatDoesNotTakeTheWholeJobLeavesTheFlagUnchanged) {
  AddTransactions();
  for (const char* setting : {"pipe:true", "pipe:head -c 100"}) {
    SCOPED_TRACE(setting);
    std::unique_ptr<Printer> printer = PrinterFromSetting(setting);
    platform().printer = printer.get();
    try {
      PrintChargesReport();
      ADD_FAILURE() << "the report counted as printed";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.error_number, kErrorDeviceNotReady);
    }
    EXPECT_EQ(status_flags.charges_report_printed, "N");
    EXPECT_EQ(StatusFileText(), kNoFlagsPrinted);
  }
  platform().printer = &headless_.printer;
}

}  // namespace
}  // namespace mxv::test
