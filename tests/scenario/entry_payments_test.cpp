// Payments menu, items 1 and 2, through the real menus: entering payments and changing them.
#include <gtest/gtest.h>

#include "entry_scenario.h"

namespace mxv::test {
namespace {

using EntryPaymentsScenario = EntryScenario;

// The first PAYMENT ENTRY screen gives the defaults before anything is typed, the last one what a
// saved payment leaves for the next.
TEST_F(EntryPaymentsScenario, PaymentIsStoredWithoutTaxAndTheNextOneStartsWithoutAReference) {
  // Date, reference, description, amount; then the next payment is only looked at, and an
  // unknown account is tried.
  RunResult run = RunProgram(folder_, kEntryTwoAccounts +
                                          "21A100{Enter}12-03-26{Enter}CHK12{Enter}{Enter}150{F10}"
                                          "A100{Enter}{Esc}"
                                          "B999{Enter} {Esc}5{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> forms = ScreensWith(run, 2, "PAYMENT ENTRY");
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(Cells(forms.front(), 19, 2, 8), "12-22-26");
  EXPECT_EQ(Cells(forms.front(), 19, 13, 8), "        ");
  EXPECT_EQ(Cells(forms.front(), 19, 24, 7), "Payment");
  EXPECT_EQ(Cells(forms.front(), 8, 25, 14), "Smith Hardware");
  const std::string& next = forms.back();
  // The date carries over from the payment just saved, 12-03-26 in place of 12-22-26.
  EXPECT_EQ(Cells(next, 19, 2, 8), "12-03-26");
  // CHK12 must not carry over, unlike a charge's reference, which the next charge starts from.
  EXPECT_EQ(Cells(next, 19, 13, 8), "        ");
  EXPECT_EQ(Cells(next, 19, 24, 7), "Payment");
  EXPECT_EQ(Cells(next, 19, 69, 10), "      0.00");
  EXPECT_FALSE(ScreensWith(run, 20, " ACCOUNT NOT FOUND! ").empty());

  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  // Neither the second form, left with Esc, nor the unknown B999 stores a record.
  ASSERT_EQ(pending.size(), 1u);
  ExpectFields(pending[0], {{"account_no", "A100"},
                            {"name", "Smith Hardware"},
                            {"type", "P"},
                            {"date", "12-03-26"},
                            {"reference", "CHK12"},
                            {"description", "Payment"},
                            {"tax_code", "07"}});  // the account's
  ExpectAmounts(pending[0], {{"amount", 150}, {"tax_amount", 0}, {"other_amount", 0}});
  // Saving a payment turns the second flag to "N" and leaves the first at "Y"; saving a charge
  // does the reverse.
  EXPECT_EQ(folder_.Read("MXVARSTA.DAT"), "\"Y\",\"N\",\"N\",\"N\",.01\r\n");
}

// The charge is entered first so that it comes before A100's payment in the file, and the change
// screen has to pass over it to show the 50.00.
TEST_F(EntryPaymentsScenario, ChangeScreenSkipsChargesWalksOnAndASaveLeadsToPaymentEntry) {
  // A charge for A100 first, then a payment each; the walk, and A100's payment dated anew.
  const std::string charge = "11" + ChargeOf("A100", "10") + "{Esc}6";
  const std::string payments = "21" + PaymentOf("A100", "50") + PaymentOf("A200", "60") + "{Esc}";
  RunResult run = RunProgram(folder_, kEntryTwoAccounts + charge + payments + kChangeWalkFromA100 +
                                          "12-05-26{F10}{Esc}5{Esc}");
  // The walk goes from A100's payment to A200's and back to A100's, so the new date is typed into
  // A100's record.
  ExpectChangeWalkThenSave(run, {"PAYMENT CHANGES", 8, 16, 69, "      PAYMENTS      "},
                           {"A100     50.00", "A200     60.00", "A100     50.00"});

  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  // The save replaces the record where it stands: still three, in the same order.
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].at("type"), "C");
  EXPECT_EQ(pending[1].at("type"), "P");
  EXPECT_EQ(pending[1].at("date"), "12-05-26");
  // Only the date was typed, so the amount and the zero tax must come through the save unchanged.
  EXPECT_EQ(Amount(pending[1], "amount"), 50);
  EXPECT_EQ(Amount(pending[1], "tax_amount"), 0);
  // A200's payment was shown during the walk but not saved, and keeps its 60.
  EXPECT_EQ(pending[2].at("account_no"), "A200");
  EXPECT_EQ(Amount(pending[2], "amount"), 60);
}

}  // namespace
}  // namespace mxv::test
