// The figures the entry forms show for what the books hold: sums posting leaves a hair off a
// cent, and amounts as large as the records take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_scenario.h"
#include "posting_folder.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

// A100 as posting leaves it after a payment of 150 on 100.00, 12.30 and 3.99 (its 30 days
// -33.70999999999998), then a refund of 20.50 and charges of 12,000,014.22.
AccountValues PostedAccount() {
  AccountValues account = AgedAccount("A100", 20.5, 0, 100 - (150 - 3.99 - 12.3));
  account.period_charges = 12000014.22;
  return account;
}

class EntryFigures : public testing::Test {
 protected:
  EntryFigures() {
    for (const std::string& name : folder_.Names())
      if (!name.ends_with(".SCR")) folder_.Remove(name);
    FillFolder(folder_, {PostedAccount()}, {}, StatusLine("Y", "Y"));
  }
  DataFolder folder_;
};

// The values a cell run took on the screens whose row 2 holds the form's name, in order, each
// once.
std::vector<std::string> ShownInTurn(const RunResult& run, const std::string& form, int row,
                                     int col, int length) {
  std::vector<std::string> shown;
  for (const std::string& s : ScreensWith(run, 2, form)) {
    const std::string cells = Cells(s, row, col, length);
    if (shown.empty() || shown.back() != cells) shown.push_back(cells);
  }
  return shown;
}

TEST_F(EntryFigures, TheSummaryShowsEachAmountToTheCentAndWhole) {
  // Charge entry, A100, then back out; payment entry the same.
  RunResult run =
      RunProgram(folder_, "{Enter}11A100{Enter}{Esc}{Esc}621A100{Enter}{Esc}{Esc}5{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  for (const auto& [form, row] : {std::pair{"CHARGE ENTRY", 10}, {"PAYMENT ENTRY", 11}}) {
    const std::vector<std::string> screens = ScreensWith(run, 2, form);
    ASSERT_FALSE(screens.empty()) << form;
    // CURRENT takes the blank before its column for its eighth digit.
    EXPECT_EQ(Cells(screens.front(), row, 8, 11), "12000014.22") << form;
    EXPECT_EQ(Cells(screens.front(), row, 22, 10), "    -33.71") << form;
    EXPECT_EQ(Cells(screens.front(), row, 48, 10), "     20.50") << form;
    EXPECT_EQ(Cells(screens.front(), row, 61, 11), "12000001.01") << form;
  }
}

TEST_F(EntryFigures, TheAccountChangeFormShowsTheCentItsBalanceStandsForAndKeepsTheValue) {
  RunResult run = RunProgram(folder_, "{Enter}31A100{Enter}{F10}{Esc}4{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::vector<std::string> forms = ScreensWith(run, 2, "ACCOUNT CHANGES");
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(Cells(forms.front(), 21, 15, 10), "    -33.71");
  EXPECT_EQ(Cells(forms.front(), 21, 54, 11), "     -13.21");  // the total
  // Saved untouched, the balance keeps its exact value.
  const std::vector<DumpRow> accounts = DumpRows(folder_, "MXVARACT.DAT");
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(Amount(accounts[0], "balance_30"), 100 - (150 - 3.99 - 12.3));
}

TEST_F(EntryFigures, TheChargeTotalShowsWholeAndANarrowerOneLeavesNoDigitBehind) {
  // The largest amount, tax and other amount; then the amount corrected to 5; Esc, discarded.
  RunResult run = RunProgram(folder_,
                             "{Enter}11A100{Enter}9999999.99{Enter}999999.99{Enter}999999.99"
                             "{Enter}{ShiftTab}{ShiftTab}{ShiftTab}5{Enter}{Esc}Y{Enter}"
                             "{Esc}{Esc}6{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_EQ(ShownInTurn(run, "CHARGE ENTRY", 21, 68, 11),
            (std::vector<std::string>{"       0.00", " 9999999.99", "10999999.98", "11999999.97",
                                      " 2000004.98"}));
  EXPECT_TRUE(DumpRows(folder_, "MXVARTRN.DAT").empty());
}

// A balance wider than its input field, as a close or a load can leave it, is shown whole and
// passed over: typed into, its field kept only its last seven digits and stored those.
TEST(EntryFiguresTooWide, ABalanceTheFieldCannotHoldIsShownWholeAndKeptWhateverIsTyped) {
  DataFolder folder;
  for (const std::string& name : folder.Names())
    if (!name.ends_with(".SCR")) folder.Remove(name);
  FillFolder(folder, {AgedAccount("BIG", 0, 0, 12345678)}, {}, StatusLine("Y", "Y"));
  // Down from the name to the balances, Left and End, a 5 to change the cents, saved.
  RunResult run = RunProgram(folder, "{Enter}31BIG{Enter}{Down}{Down}{Down}{Down}{Down}{Down}"
                                     "{Down}{Left}{End}5{F10}{Esc}4{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::vector<std::string> forms = ScreensWith(run, 2, "ACCOUNT CHANGES");
  ASSERT_FALSE(forms.empty());
  for (const std::string& form : forms) EXPECT_EQ(Cells(form, 21, 14, 11), "12345678.00");
  const std::vector<DumpRow> accounts = DumpRows(folder, "MXVARACT.DAT");
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(Amount(accounts[0], "balance_30"), 12345678);
}

}  // namespace
}  // namespace mxv::test
