// Charges menu, items 1 and 2, through the real menus: entering charges and changing them.
#include <gtest/gtest.h>

#include "entry_scenario.h"

namespace mxv::test {
namespace {

using EntryChargesScenario = EntryScenario;

TEST_F(EntryChargesScenario, ChargeShowsItsTotalIsStoredAndTheNextChargeStartsFromIt) {
  // Amount, taxes, other, tax code, date, reference, description; then the next charge is
  // only looked at, and an unknown account is tried.
  RunResult run = RunProgram(
      folder_, kEntryTwoAccounts +
                   "11A100{Enter}10{Enter}.60{Enter}{Enter}{Enter}12-01-26{Enter}INV1{Enter}"
                   "Nails and screws{F10}"
                   "A100{Enter}{Esc}"
                   "B999{Enter} {Esc}6{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> forms = ScreensWith(run, 2, "CHARGE ENTRY");
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(Cells(forms.front(), 21, 2, 8), "12-22-26");  // today, first time
  EXPECT_EQ(Cells(forms.front(), 21, 24, 9), "Purchases");
  EXPECT_EQ(Cells(forms.front(), 4, 40, 4), "A100");
  EXPECT_EQ(Cells(forms.front(), 7, 25, 14), "Smith Hardware");
  EXPECT_FALSE(ScreensWith(run, 21, "     10.60").empty());  // the total, while typing
  const std::string& next = forms.back();  // the second charge, waiting in its amount
  EXPECT_EQ(Cells(next, 21, 2, 8), "12-01-26");
  EXPECT_EQ(Cells(next, 21, 13, 4), "INV1");
  EXPECT_EQ(Cells(next, 21, 24, 16), "Nails and screws");
  EXPECT_EQ(Cells(next, 16, 10, 10), "      0.00");
  EXPECT_FALSE(ScreensWith(run, 20, " ACCOUNT NOT FOUND! ").empty());

  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 1u);  // nothing for B999
  ExpectFields(pending[0], {{"account_no", "A100"},
                            {"name", "Smith Hardware"},
                            {"type", "C"},
                            {"tax_code", "07"},
                            {"date", "12-01-26"},
                            {"reference", "INV1"},
                            {"description", "Nails and screws"}});
  ExpectAmounts(pending[0], {{"amount", 10}, {"tax_amount", 0.6}, {"other_amount", 0}});
  EXPECT_EQ(folder_.Read("MXVARSTA.DAT"), "\"N\",\"Y\",\"N\",\"N\",.01\r\n");
}

TEST_F(EntryChargesScenario, ChangeScreenSkipsPaymentsWalksOnAndASaveLeadsToChargeEntry) {
  // A payment for A100 first, then a charge each; the walk, and A100's charge changed and saved.
  const std::string payment = "21" + PaymentOf("A100", "50") + "{Esc}5";
  const std::string charges = "11" + ChargeOf("A100", "10") + ChargeOf("A200", "20") + "{Esc}";
  RunResult run = RunProgram(
      folder_, kEntryTwoAccounts + payment + charges + kChangeWalkFromA100 + "15{F10}{Esc}6{Esc}");
  ExpectChangeWalkThenSave(run, {"CHARGE CHANGES", 6, 11, 39, "      CHARGES       "},
                           {"A100     10.00", "A200     20.00", "A100     10.00"});

  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].at("type"), "P");
  EXPECT_EQ(Amount(pending[0], "amount"), 50);
  EXPECT_EQ(pending[1].at("type"), "C");
  EXPECT_EQ(Amount(pending[1], "amount"), 15);
  EXPECT_EQ(pending[1].at("name"), "Smith Hardware");
  EXPECT_EQ(pending[2].at("account_no"), "A200");
  EXPECT_EQ(Amount(pending[2], "amount"), 20);
}

}  // namespace
}  // namespace mxv::test
