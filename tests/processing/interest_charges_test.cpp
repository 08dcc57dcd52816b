// The interest-charge run: its dialogue, the stored rate, who gets a charge and of how much.
#include "processing/interest_charges.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "processing/posting.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

const std::string kWarningLine = "ANNUAL PERCENTAGE RATE IS  24 %";
const std::string kSecondQuestion = "     Create interest charges anyway?  Y/N ";

class InterestChargesTest : public EntryScreensTest {
 protected:
  AccountValues Overdue(const std::string& account_no, double b90, double b60, double b30) {
    AccountValues account = Account(account_no, "Customer " + account_no, "05");
    account.balance_90 = b90;
    account.balance_60 = b60;
    account.balance_30 = b30;
    return account;
  }

  // Runs the dialogue with the keys, and one more for the total box when it creates the charges.
  void Run(const std::string& keys, bool creates = true) {
    headless_.display.snapshots.clear();
    Keys(keys + (creates ? " " : ""));
    CreateInterestCharges();
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u) << "keys left over";
  }

  // The pending charges as "account:amount" in key order.
  std::string Charges() {
    std::string all;
    for (const TransactionValues& t : Transactions()) {
      char amount[32];
      std::snprintf(amount, sizeof amount, "%.2f", t.other_amount);
      all += Trimmed(t.account_no) + ":" + amount + " ";
    }
    return all;
  }

  bool Warned() const {
    for (const auto& tone : Tones())
      if (tone == std::pair<int, double>(1300, 0.75)) return true;
    return false;
  }
};

TEST_F(InterestChargesTest, ChargesEveryMarkedAccountOwingAtLeastOneUnitFromThirtyDaysOn) {
  AddAccount(Overdue("A099", 0, 0, 0.99));
  AddAccount(Overdue("A100", 0.50, 0.25, 0.25));  // exactly 1.00
  AddAccount(Overdue("A250", 100, 100, 50));
  AddAccount(Overdue("AHALF1", 0, 0, 12.50));  // 0.125: the half goes to the even cent
  AddAccount(Overdue("AHALF2", 0, 0, 37.50));  // 0.375
  AccountValues unmarked = Overdue("ANOINT", 500, 0, 0);
  unmarked.interest_flag = "N";
  AddAccount(unmarked);
  AccountValues current = Overdue("APERIOD", 0, 0, 0);
  current.period_charges = 500;  // this period's charges are not overdue
  AddAccount(current);
  AddAccount(Overdue("ACREDIT", 100, 0, -99.50));  // 0.50 overdue after the credit
  AddAccount(Overdue("ANEG", 0, 0, -50));
  const std::vector<AccountValues> accounts_before = Accounts();

  Run("Y{Enter}{Enter}{Enter}");  // yes, the stored 0.01, today's date

  EXPECT_EQ(Charges(), "A100:0.01 A250:2.50 AHALF1:0.12 AHALF2:0.38 ");
  EXPECT_NE(ShownWith(19, 20, "CREATED 4 INTEREST CHARGES  TOTAL 3.01"), nullptr);
  const std::vector<TransactionValues> charges = Transactions();
  ASSERT_FALSE(charges.empty());
  const TransactionValues& c = charges[0];
  EXPECT_EQ(Trimmed(c.name), "Customer A100");
  EXPECT_EQ(c.tax_code, "05");
  EXPECT_EQ(c.date, "12-22-26");
  EXPECT_EQ(c.reference, std::string(8, ' '));
  EXPECT_EQ(c.description, "Interest" + std::string(34, ' '));
  EXPECT_EQ(c.type, "C");
  EXPECT_EQ(c.amount, 0);
  EXPECT_EQ(c.tax_amount, 0);
  EXPECT_EQ(c.other_amount, 0.01);

  const std::vector<AccountValues> accounts = Accounts();  // no account changes
  ASSERT_EQ(accounts.size(), accounts_before.size());
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    EXPECT_EQ(accounts[i].balance_30, accounts_before[i].balance_30);
    EXPECT_EQ(accounts[i].period_charges, accounts_before[i].period_charges);
  }
  EXPECT_FALSE(Warned());
  EXPECT_NE(ShownWith(19, 26, "CREATING INTEREST CHARGES..."), nullptr);
  EXPECT_EQ(ScreenText(screen()), ScreenText(Screen{}));  // cleared at the end
  EXPECT_EQ(StatusFileText(), "\"N\",\"Y\",\"N\",\"N\",.01\r\n");
}

// The interest is rounded as the amounts are written, not as their binary products come out:
// 1.5% of 37.00 is 0.555 and goes to the even 0.56, though 0.015 * 37 is a hair below 0.555;
// and an overdue 0.70 + 0.20 + 0.10 is 1.00 and is charged.
TEST_F(InterestChargesTest, AHalfCentOfTheWrittenInterestGoesToTheEvenCent) {
  AddAccount(Overdue("A037", 0, 0, 37));         // 0.555
  AddAccount(Overdue("A061", 61, 0, 0));         // 0.915
  AddAccount(Overdue("A233", 0, 233, 0));        // 3.495
  AddAccount(Overdue("A375", 0, 0, 37.50));      // 0.5625, no half
  AddAccount(Overdue("AONE", 0.10, 0.70, 0.20));  // 1.00 owed: 0.015
  Run("Y{Enter}.015{Enter}{Enter}");
  EXPECT_EQ(Charges(), "A037:0.56 A061:0.92 A233:3.50 A375:0.56 AONE:0.02 ");
}

// Nothing remembers a run: a rate of 0 still charges 0.00 to each account that qualifies, and
// a second run in the period charges again.
TEST_F(InterestChargesTest, ARateOfZeroStillChargesAndASecondRunChargesAgain) {
  AddAccount(Overdue("A099", 0, 0, 0.99));
  AddAccount(Overdue("A250", 100, 100, 50));
  Run("Y{Enter}0{Enter}{Enter}");
  EXPECT_EQ(Charges(), "A250:0.00 ");
  EXPECT_EQ(status_flags.interest_rate, 0);
  Run("Y{Enter}.01{Enter}{Enter}");
  EXPECT_EQ(Charges(), "A250:0.00 A250:2.50 ");
}

TEST_F(InterestChargesTest, TheDialogueOffersTheStoredRateAndTodayInItsBox) {
  AddAccount(Overdue("A100", 100, 0, 0));
  Run("Y{Enter}{Enter}01-31-27{Enter}");
  const Screen* asked = ShownWith(11, 23, "Do you wish to continue?  Y/N  ");
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(TextAt(*asked, 5, 37, 16), "INTEREST CHARGES");
  EXPECT_EQ(TextAt(*asked, 9, 23, 41), "over with  Y  in their interest fields.  ");
  EXPECT_EQ(asked->At(3, 21).ch, 201);
  EXPECT_EQ(asked->At(11, 23).attr, 111);  // bright white on brown
  const Screen* rate = ShownWith(12, 23, "Monthly percentage rate to be applied:");
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(TextAt(*rate, 12, 62, 6), " 0.010");
  EXPECT_EQ(TextAt(*rate, 13, 23, 23), "           ESC = CANCEL");
  const Screen* date =
      ShownWith(17, 29, "     Date to enter: ");  // the field covers the last blank
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(TextAt(*date, 17, 49, 8), "12-22-26");
  EXPECT_EQ(Transactions().at(0).date, "01-31-27");
}

TEST_F(InterestChargesTest, AMonthlyRateOfOneAndAHalfPercentIsNotAboveTheAnnualLimit) {
  AddAccount(Overdue("A250", 0, 0, 250));
  Run("Y{Enter}0.015{Enter}{Enter}");
  EXPECT_FALSE(Warned());
  EXPECT_EQ(ShownWith(15, 23, kSecondQuestion), nullptr);
  EXPECT_EQ(Charges(), "A250:3.75 ");
  EXPECT_EQ(status_flags.interest_rate, 0.015);
  EXPECT_EQ(StatusFileText(), "\"N\",\"Y\",\"N\",\"N\",.015\r\n");
}

TEST_F(InterestChargesTest, AHigherRateSoundsTheToneShowsTheAnnualRateAndAsksAgain) {
  AddAccount(Overdue("A250", 0, 0, 250));
  Run("Y{Enter}.02{Enter}N{Enter}", false);
  EXPECT_TRUE(Warned());
  const Screen* asked = ShownWith(15, 23, kSecondQuestion);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(TextAt(*asked, 14, 23, static_cast<int>(kWarningLine.size())), kWarningLine);
  EXPECT_EQ(TextAt(*asked, 13, 23, 24), std::string(24, ' '));  // ESC = CANCEL blanked
  // "N" there: nothing created and the rate not kept.
  EXPECT_EQ(Charges(), "");
  EXPECT_EQ(StatusFileText(), "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");

  Run("Y{Enter}.02{Enter}Y{Enter}{Enter}");
  EXPECT_EQ(Charges(), "A250:5.00 ");
  EXPECT_EQ(StatusFileText(), "\"N\",\"Y\",\"N\",\"N\",.02\r\n");
}

// The annual rate is twelve times the rate as typed, not its binary product: .07 warns of 84 %,
// never of 84.00000000000001 %.
TEST_F(InterestChargesTest, TheWarningShowsTheAnnualRateAsTheTypedRateMakesIt) {
  AddAccount(Overdue("A250", 0, 0, 250));
  const struct {
    const char* rate;
    const char* annual;
  } cases[] = {{".07", " 84"}, {".035", " 42"}, {".0175", " 21"}, {".0333", " 39.96"}, {".02", " 24"}};
  for (const auto& c : cases) {
    Run(std::string("Y{Enter}") + c.rate + "{Enter}N{Enter}", false);
    const Screen* asked = ShownWith(15, 23, kSecondQuestion);
    ASSERT_NE(asked, nullptr) << c.rate;
    std::string line = std::string("ANNUAL PERCENTAGE RATE IS ") + c.annual + " %";
    line.resize(46, ' ');  // the rest of the box's row stays blank
    EXPECT_EQ(TextAt(*asked, 14, 23, 46), line) << c.rate;
  }
  EXPECT_EQ(Charges(), "");
}

TEST_F(InterestChargesTest, AStoredRateIsOfferedWithThreeDecimalsAndEnterStoresWhatIsShown) {
  AddAccount(Overdue("A250", 0, 0, 250));
  status_flags.interest_rate = 0.0125;
  WriteStatusFile();
  Run("Y{Enter}{Enter}{Enter}");
  const Screen* rate = ShownWith(12, 23, "Monthly percentage rate to be applied:");
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(TextAt(*rate, 12, 62, 6), " 0.012");
  EXPECT_EQ(status_flags.interest_rate, 0.012);
  EXPECT_EQ(StatusFileText(), "\"N\",\"Y\",\"N\",\"N\",.012\r\n");
  EXPECT_EQ(Charges(), "A250:3.00 ");
}

TEST_F(InterestChargesTest, CancellingCreatesNothingButKeepsARateAlreadyConfirmed) {
  struct Cancel {
    const char* keys;
    const char* status_file;
  };
  const Cancel cancels[] = {
      {"N{Enter}", "\"Y\",\"Y\",\"N\",\"N\",.01\r\n"},
      {"{Enter}", "\"Y\",\"Y\",\"N\",\"N\",.01\r\n"},
      {"Y{Enter}{Esc}", "\"Y\",\"Y\",\"N\",\"N\",.01\r\n"},
      {"Y{Enter}.03{Enter}{Enter}", "\"Y\",\"Y\",\"N\",\"N\",.01\r\n"},  // Enter at the warning
      {"Y{Enter}.012{Enter}{Esc}", "\"Y\",\"Y\",\"N\",\"N\",.012\r\n"},
  };
  AddAccount(Overdue("A250", 0, 0, 250));
  for (const Cancel& cancel : cancels) {
    SCOPED_TRACE(cancel.keys);
    status_flags.interest_rate = 0.01;
    WriteStatusFile();
    Run(cancel.keys, false);
    EXPECT_EQ(Charges(), "");
    EXPECT_EQ(StatusFileText(), cancel.status_file);
  }
}

TEST_F(InterestChargesTest, AnEmptyAccountFileCreatesNothingAndShowsNoBox) {
  Run("Y{Enter}{Enter}{Enter}");
  EXPECT_EQ(Charges(), "");
  EXPECT_EQ(ShownWith(19, 26, "CREATING INTEREST CHARGES..."), nullptr);
  EXPECT_NE(ShownWith(19, 20, "CREATED 0 INTEREST CHARGES  TOTAL 0.00"), nullptr);
  EXPECT_EQ(StatusFileText(), "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");
}

// The buffer may still hold a record read earlier whose reserved bytes are not blank.
TEST_F(InterestChargesTest, TheChargeIsWrittenWithBlankReservedBytes) {
  AddAccount(Overdue("A250", 0, 0, 250));
  transaction_file.record_buffer.assign(kTransactionRecordLength, 'X');
  Run("Y{Enter}{Enter}{Enter}");
  TransactionCall(kOpGetFirst);
  ASSERT_EQ(record_status, 0);
  const std::string& stored = transaction_file.record_buffer;
  EXPECT_EQ(stored.substr(FieldOf(&TransactionValues::type).offset + 1, 1), " ");
  EXPECT_EQ(stored.substr(FieldOf(&TransactionValues::tax_code).offset + 2), "   ");
}

TEST_F(InterestChargesTest, AfterwardsProcessChargesAsksForTheReportAgain) {
  AddAccount(Overdue("A250", 0, 0, 250));
  Run("Y{Enter}{Enter}{Enter}");
  EXPECT_EQ(status_flags.charges_report_printed, "N");
  headless_.display.snapshots.clear();
  Keys("{Enter}");  // the default "N": no posting, so no total box
  ProcessCharges();
  EXPECT_NE(ShownWith(13, 15, "Final report not printed!  Continue anyway?  Y/N  "), nullptr);
  EXPECT_EQ(Charges(), "A250:2.50 ");  // still pending after the default "N"
}

// A rate outside 0 to 1, or text that is no number, is refused where it was typed and asked
// for again; nothing is stored from it, so no charge can be infinite or a credit, and letters
// do not become a rate of 0.
TEST_F(InterestChargesTest, ARateOutsideNoneToAllIsRefusedAndAskedAgain) {
  AddAccount(Overdue("A250", 0, 0, 250));
  for (const char* rate : {"1E308", "-.01", "1.5", "ABC", ".01X", "-"}) {
    SCOPED_TRACE(rate);
    status_flags.interest_rate = 0.01;
    WriteStatusFile();
    Run(std::string("Y{Enter}") + rate + "{Enter}{Esc}", false);
    const Screen* refused = ShownWith(13, 23, " RATE MUST BE A NUMBER FROM 0 TO 1");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->cursor_row, 12);  // asked again
    EXPECT_EQ(Charges(), "");
    EXPECT_EQ(StatusFileText(), "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");
  }
  Run("Y{Enter}1E308{Enter}.015{Enter}{Enter}");  // corrected: the run goes on
  EXPECT_EQ(Charges(), "A250:3.75 ");
}

// The warning of a high rate typed after a refusal leaves nothing of the refusal beside it.
TEST_F(InterestChargesTest, TheHighRateWarningClearsARefusalShownBefore) {
  AddAccount(Overdue("A250", 0, 0, 250));
  Run("Y{Enter}1.5{Enter}.02{Enter}{Esc}", false);
  const Screen* warned = ShownWith(14, 23, kWarningLine);
  ASSERT_NE(warned, nullptr);
  EXPECT_EQ(warned->RowText(13).substr(22, 47), std::string(47, ' '));
}

// An interest no amount field can show (or an overdue amount that is not finite) stops the run
// before anything is created, naming the account.
TEST_F(InterestChargesTest, AnInterestTooLargeForTheFieldsCreatesNothing) {
  AddAccount(Overdue("A250", 0, 0, 250));
  AddAccount(Overdue("B999", 90000000, 90000000, 90000000));
  Run("Y{Enter}.5{Enter}Y{Enter}{Enter} ", false);  // the key closes the box that refuses
  EXPECT_NE(ShownWith(18, 25, "INTEREST TOO LARGE FOR ACCOUNT B999"), nullptr);
  EXPECT_EQ(ShownWith(19, 20, "CREATED"), nullptr);  // no total for a run that created nothing
  EXPECT_EQ(Charges(), "");
  EXPECT_EQ(StatusFileText(), "\"Y\",\"Y\",\"N\",\"N\",.5\r\n");  // only the rate kept
}

// The date is a real date, MM-DD-YY or MM-DD-YYYY, and is stored as MM-DD-YY.
TEST_F(InterestChargesTest, TheDateIsARealDateStoredShort) {
  AddAccount(Overdue("A250", 0, 0, 250));
  Run("Y{Enter}{Enter}" + std::string(8, '\b') + "02-30-26{Enter}" + std::string(8, '\b') +
      "12-31-2026{Enter}");
  EXPECT_NE(ShownWith(19, 23, "Invalid DAY in date entered."), nullptr);
  const std::vector<TransactionValues> charges = Transactions();
  ASSERT_EQ(charges.size(), 1u);
  EXPECT_EQ(charges[0].date, "12-31-26");
}

}  // namespace
}  // namespace mxv::test
