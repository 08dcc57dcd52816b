// Accounts menu, item 1, through the real menus: a new account, the change form, deleting.
#include <gtest/gtest.h>

#include "entry_scenario.h"

namespace mxv::test {
namespace {

// From the new-account form's name field to its 30-day balance.
const std::string kNameToBalances =
    "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
// Back from the account prompt to the main menu, and out.
const std::string kLeave = "{Esc}4{Esc}";

class EntryAccountsScenario : public EntryScenario {
 protected:
  // Title, accounts menu, Entries & Changes, then the keys.
  RunResult Run(const std::string& keys) { return RunProgram(folder_, "{Enter}31" + keys); }
};

TEST_F(EntryAccountsScenario, NewAccountShowsItsDefaultsAndIsStoredWithTheTypedOpeningBalances) {
  RunResult run = Run("a100{Enter}Smith Hardware" + kNameToBalances + "100{Enter}50{Enter}25{F10}" +
                      kLeave);
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> forms = ScreensWith(run, 2, "NEW ACCOUNT ENTRY");
  ASSERT_FALSE(forms.empty());
  const std::string& form = forms.front();  // waiting in the name field
  EXPECT_EQ(Cells(form, 5, 41, 12), "A100        ");
  EXPECT_EQ(Cells(form, 9, 27, 35), std::string(35, ' '));  // no default name to type over
  EXPECT_EQ(Cells(form, 15, 57, 2), "00");
  EXPECT_EQ(Cells(form, 16, 27, 1), "Y");
  EXPECT_EQ(Cells(form, 16, 57, 1), "Y");

  const std::vector<DumpRow> accounts = DumpRows(folder_, "MXVARACT.DAT");
  ASSERT_EQ(accounts.size(), 1u);
  ExpectFields(accounts[0], {{"account_no", "A100"},
                             {"name", "Smith Hardware"},
                             {"tax_code", "00"},
                             {"label_flag", "Y"},
                             {"interest_flag", "Y"}});
  ExpectAmounts(accounts[0], {{"balance_30", 100},
                              {"balance_60", 50},
                              {"balance_90", 25},
                              {"period_charges", 0},
                              {"period_payments", 0}});
}

TEST_F(EntryAccountsScenario, TheSameNumberOpensTheChangeFormWhereEscKeepsAndF4WithYDeletes) {
  Run("A100{Enter}Smith Hardware{F10}" + kLeave);
  ASSERT_EQ(DumpRows(folder_, "MXVARACT.DAT").size(), 1u);

  // Esc on the change form and on a new account's form: nothing is written.
  RunResult kept = Run("A100{Enter}Changed{Esc}B200{Enter}Someone{Esc}" + kLeave);
  const std::vector<std::string> changes = ScreensWith(kept, 2, "ACCOUNT CHANGES");
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(Cells(changes.front(), 9, 27, 14), "Smith Hardware");
  EXPECT_EQ(Cells(changes.front(), 21, 54, 11), "       0.00");  // the balance total
  std::vector<DumpRow> accounts = DumpRows(folder_, "MXVARACT.DAT");
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].at("name"), "Smith Hardware");

  RunResult deleted = Run("A100{Enter}{F4}Y{Enter}" + kLeave);
  EXPECT_FALSE(ScreensWith(deleted, 13, " DELETE THIS RECORD?  Y/N  ").empty());
  EXPECT_TRUE(DumpRows(folder_, "MXVARACT.DAT").empty());
  EXPECT_EQ(deleted.exit_status, 0);
}

}  // namespace
}  // namespace mxv::test
