// What the entry and change screens ask or refuse before anything is written, through the real
// menus: the account asked for, deletions that would lose money, empty numbers and zero amounts,
// Esc after typing, and the report flag written before the record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry_scenario.h"
#include "posting_folder.h"

namespace mxv::test {
namespace {

using EntryGuardsScenario = EntryScenario;

// A payment for A200 and a charge each for A100 and A200, back at the main menu.
const std::string kPendingOfBoth = kEntryTwoAccounts + "21" + PaymentOf("A200", "50") + "{Esc}5" +
                                   "11" + ChargeOf("A100", "10") + ChargeOf("A200", "20") +
                                   "{Esc}6";

TEST_F(EntryGuardsScenario, AChangeScreenShowsOnlyTheAccountAskedForAndSaysWhenItHasNone) {
  const struct {
    const char* what;
    std::string keys;  // from the main menu, back to it
    std::string row_25;  // the message asking again, or ""
    bool not_found_box;
  } cases[] = {
      {"no pending payments", "22A100{Enter}{Esc}5", " NO PENDING PAYMENTS FOR THIS ACCOUNT ", false},
      {"no such account", "12Z999{Enter} {Esc}6", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder folder;
    folder.Write("MXVARCNM.DAT", kEntryCompanyFile);
    RunResult run = RunProgram(folder, kPendingOfBoth + c.keys + "{Esc}");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(ScreensWith(run, 2, "PAYMENT CHANGES").empty());  // no other account's payment
    EXPECT_TRUE(ScreensWith(run, 2, "CHARGE CHANGES").empty());
    if (!c.row_25.empty()) {
      const std::vector<std::string> asked = ScreensWith(run, 25, c.row_25);
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(Cells(asked.back(), 13, 22, 14), " Account No.  ");
    }
    EXPECT_EQ(ScreensWith(run, 20, " ACCOUNT NOT FOUND! ").empty(), !c.not_found_box);
    EXPECT_EQ(DumpRows(folder, "MXVARTRN.DAT").size(), 3u);
  }
}

TEST_F(EntryGuardsScenario, F6StillWalksOnAndTheAccountBoxNamesTheAccountAskedFor) {
  // A100's charge, then F6 to A200's, saved there with a new amount.
  RunResult run = RunProgram(folder_, kPendingOfBoth + "12A100{Enter}{F6}25{F10}{Esc}6{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> forms = ScreensWith(run, 2, "CHARGE CHANGES");
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(Cells(forms.front(), 6, 29, 4), "A100");
  EXPECT_EQ(Cells(forms.front(), 6, 43, 14), std::string(14, ' '));
  EXPECT_EQ(Cells(forms.back(), 6, 29, 4), "A200");
  EXPECT_EQ(Cells(forms.back(), 6, 43, 14), "ASKED FOR A100");
  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(Amount(pending[2], "amount"), 25);  // A200's charge
  EXPECT_EQ(pending[2].at("account_no"), "A200");
}

TEST_F(EntryGuardsScenario, AnAccountWithMoneyOrRecordsOnItIsDeletedOnlyAfterASecondYes) {
  // A100 opens with 1,750.75 in its 30 days and gets a charge; A200 has nothing.
  const std::string accounts = "{Enter}31A100{Enter}Smith Hardware" +
                               std::string("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                                           "{Enter}") +
                               "1750.75{F10}A200{Enter}Jones Lumber{F10}{Esc}4" + "11" +
                               ChargeOf("A100", "10") + "{Esc}6";
  // F4 and Y on both: A100 asks again and Enter keeps it; A200 goes at once.
  RunResult kept = RunProgram(folder_, accounts + "31A100{Enter}{F4}Y{Enter}{Enter}"
                                                  "A200{Enter}{F4}Y{Enter}{Esc}4{Esc}");
  EXPECT_EQ(kept.exit_status, 0);
  const std::vector<std::string> asked = ScreensWith(kept, 14, "DELETE ANYWAY?  Y/N  ");
  ASSERT_EQ(asked.size(), 1u);  // A100 only
  EXPECT_EQ(Cells(asked[0], 13, 5, 54), "ACCOUNT HAS A BALANCE OF 1,750.75 AND 1 PENDING ENTRY!");
  EXPECT_EQ(Cells(asked[0], 14, 26, 1), "N");  // the default
  std::vector<DumpRow> left = DumpRows(folder_, "MXVARACT.DAT");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].at("account_no"), "A100");

  RunResult deleted = RunProgram(folder_, "{Enter}31A100{Enter}{F4}Y{Enter}Y{Enter}{Esc}4{Esc}");
  EXPECT_EQ(deleted.exit_status, 0);
  EXPECT_TRUE(DumpRows(folder_, "MXVARACT.DAT").empty());
  EXPECT_EQ(DumpRows(folder_, "MXVARTRN.DAT").size(), 1u);  // the charge stays pending, as ever
}

// The period's payments are off the aged amounts already: the balance the question names is
// what the account screen totals, not that less the payments once more.
TEST(AccountDeletion, TheBalanceItWarnsOfIsWhatTheCustomerOwes) {
  DataFolder folder;
  for (const std::string& name : folder.Names())
    if (!name.ends_with(".SCR")) folder.Remove(name);
  AccountValues paid = AgedAccount("A100", 0, 0, 40);
  paid.period_payments = 60;
  FillFolder(folder, {paid}, {}, StatusLine("Y", "Y"), {PendingRecord("A100", "P", 60)});
  // Accounts, Entries & Changes: A100, F4, Y; asked again, Enter keeps it.
  RunResult run = RunProgram(folder, "{Enter}31A100{Enter}{F4}Y{Enter}{Enter}{Esc}4{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> asked = ScreensWith(run, 14, "DELETE ANYWAY?  Y/N  ");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Cells(asked[0], 13, 5, 51), "ACCOUNT HAS A BALANCE OF 40.00 AND 1 PERIOD ENTRY! ");
  EXPECT_EQ(DumpRows(folder, "MXVARACT.DAT").size(), 1u);
}

TEST_F(EntryGuardsScenario, AnEmptyAccountNumberIsRefusedAndAZeroAmountAskedAbout) {
  RunResult run = RunProgram(
      folder_, kEntryTwoAccounts + "31{Enter}{Esc}4" +
                   // A charge of 0.00: N goes back to the form, where 5 is typed; then Y saves 0.
                   "11A100{Enter}{F10}{Enter}5{F10}A100{Enter}{F10}Y{Enter}{Esc}6" +
                   // A payment of 0.00: N, then Esc on the untouched form leaves at once.
                   "21A100{Enter}{F10}{Enter}{Esc}{Esc}5{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_FALSE(ScreensWith(run, 25, " ACCOUNT NUMBER REQUIRED ").empty());
  // One wait for each Enter (N) and two for the Y.
  EXPECT_EQ(ScreensWith(run, 13, "AMOUNT IS ZERO!  SAVE ANYWAY?  Y/N  ").size(), 4u);
  EXPECT_EQ(DumpRows(folder_, "MXVARACT.DAT").size(), 2u);  // no blank account number
  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(Amount(pending[0], "amount"), 5);
  EXPECT_EQ(Amount(pending[1], "amount"), 0);
  EXPECT_EQ(pending[1].at("type"), "C");
}

// A number that does not exist, and the next charge typed ahead before the not-found box showed:
// the box throws the typing away, so that the first key of 1100 cannot dismiss it and leave
// "100", another customer's number, at the prompt.
TEST_F(EntryGuardsScenario, TypingAheadOfTheNotFoundBoxIsThrownAway) {
  std::string ahead;
  for (const std::string key : {"1", "1", "0", "0", "{Enter}", "5", "0", "{F10}"})
    ahead += "{ahead}" + key;
  RunResult run = RunProgram(
      folder_, "{Enter}31" "1100{Enter}Big Co{F10}" "100{Enter}Small Co{F10}{Esc}4" +
                   ("11" "9999{Enter}" + ahead) + " 1100{Enter}5{F10}{Esc}6{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(ScreensWith(run, 20, " ACCOUNT NOT FOUND! ").size(), 1u);
  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].at("account_no"), "1100");
  EXPECT_EQ(Amount(pending[0], "amount"), 5);
}

TEST_F(EntryGuardsScenario, EscAfterTypingAsksAndOtherFunctionKeysDoNotSave) {
  RunResult run = RunProgram(
      folder_, kEntryTwoAccounts +
                   // Typed, Esc, Enter (N): back in the amount with 25 kept, saved with F10.
                   "11A100{Enter}25{Esc}{Enter}{F10}"
                   // Untouched: Esc leaves at once.
                   "A100{Enter}{Esc}"
                   // F2, F5 and F9 are not in the key line: nothing saved; Esc and Y discard.
                   "A100{Enter}7{F2}{F5}{F9}{Esc}Y{Enter}{Esc}6{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> asked = ScreensWith(run, 25, "DISCARD CHANGES?  Y/N  ");
  ASSERT_EQ(asked.size(), 3u);  // the first Esc (its N typed in), and the last (its Y)
  EXPECT_EQ(Cells(asked.front(), 16, 10, 10), "     25.00");  // redrawn as it is kept
  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(Amount(pending[0], "amount"), 25);
}

// A status file that cannot be written (a folder stands where its new copy goes) ends the
// program at the save: the report is marked not printed before the record is written, so no
// record may be stored behind a "Y".
TEST_F(EntryGuardsScenario, AFailedFlagWriteStoresNoRecord) {
  RunProgram(folder_, kEntryTwoAccounts + "11" + ChargeOf("A100", "10") + "{Esc}6" + "21" +
                          PaymentOf("A100", "50") + "{Esc}5{Esc}");
  const std::vector<DumpRow> before = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(before.size(), 2u);
  const struct {
    const char* what;
    std::string keys;  // from the main menu to the save
  } cases[] = {
      {"charge entry", "11" + ChargeOf("A200", "20")},
      {"payment entry", "21" + PaymentOf("A200", "30")},
      {"charge change", "12A100{Enter}99{F10}"},
      {"payment change", "22A100{Enter}{Enter}NEWREF{F10}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.Write("MXVARSTA.DAT", "\"Y\",\"Y\",\"N\",\"N\",.01\r\n");
    std::filesystem::create_directory(folder_.File("MXVARSTA.DAT.tmp"));
    RunResult run = RunProgram(folder_, "{Enter}" + c.keys + " ");
    EXPECT_NE(run.exit_status, 0);
    std::filesystem::remove(folder_.File("MXVARSTA.DAT.tmp"));
    const std::vector<DumpRow> after = DumpRows(folder_, "MXVARTRN.DAT");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
  }
}

// A phone written as a spreadsheet writes it is put into the account screen's picture, so that
// the screen shows it as it is and passing the field stores it unchanged.
TEST_F(EntryGuardsScenario, ALoadedPhoneShowsWholeAndSurvivesTheAccountScreen) {
  const std::string mxvfile = std::string(MXV_BUILD_DIR) + "/mxvfile";
  const struct {
    const char* given;
    const char* stored;
  } phones[] = {{"555-0100", "(   )555-0100"},
                {"(217) 555-0100", "(217)555-0100"},
                {"217.555.0100", "(217)555-0100"},
                {"(217)555-0100", "(217)555-0100"}};
  std::string csv =
      "account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,"
      "balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag\r\n";
  for (std::size_t i = 0; i < std::size(phones); ++i)
    csv += "A" + std::to_string(100 + i) + ",Name,,,," + phones[i].given + ",,0,0,0,0,0,07,Y,Y\r\n";
  folder_.Write("accounts.csv", csv);
  ASSERT_EQ(RunCommand({mxvfile, "load", "MXVARACT.DAT", "accounts.csv"}, folder_.path()), 0);
  // Each account on the change screen: Enter through name, addresses and phone, then F10.
  std::string keys = "{Enter}31";
  for (std::size_t i = 0; i < std::size(phones); ++i)
    keys += "A" + std::to_string(100 + i) + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{F10}";
  RunResult run = RunProgram(folder_, keys + "{Esc}4{Esc}");
  EXPECT_EQ(run.exit_status, 0) << run.FinalScreen();
  const std::vector<std::string> forms = ScreensWith(run, 2, "ACCOUNT CHANGES");
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(Cells(forms.front(), 15, 27, 13), phones[0].stored);
  const std::vector<DumpRow> accounts = DumpRows(folder_, "MXVARACT.DAT");
  ASSERT_EQ(accounts.size(), std::size(phones));
  for (std::size_t i = 0; i < std::size(phones); ++i)
    EXPECT_EQ(accounts[i].at("phone"), phones[i].stored) << phones[i].given;
}

// Records of the kinds these screens no longer make (a charge of 0.00, a date that is no date,
// flags written in lower case) open, can be walked through and looked at, and stay exactly as
// they were; their dump loads back.
TEST_F(EntryGuardsScenario, RecordsWrittenBeforeStillOpenAndDumpTheSame) {
  const std::string mxvfile = std::string(MXV_BUILD_DIR) + "/mxvfile";
  folder_.Write("accounts.csv",
                "account_no,name,address_1,address_2,address_3,phone,comments,period_charges,"
                "balance_30,balance_60,balance_90,period_payments,tax_code,label_flag,"
                "interest_flag\r\n"
                "A100,Smith Hardware,,,,,,0,12.5,0,0,0,07,n,y\r\n");
  folder_.Write("pending.csv",
                "account_no,name,date,reference,description,amount,type,tax_amount,other_amount,"
                "tax_code\r\n"
                "A100,Smith Hardware,SOON,,Interest,0,C,0,0,07\r\n"
                "A100,Smith Hardware,12-01-26,CHK1,Payment,0,P,0,0,07\r\n");
  ASSERT_EQ(RunCommand({mxvfile, "load", "MXVARACT.DAT", "accounts.csv"}, folder_.path()), 0);
  ASSERT_EQ(RunCommand({mxvfile, "load", "MXVARTRN.DAT", "pending.csv"}, folder_.path()), 0);
  const std::string accounts = DumpRecordFile(folder_, "MXVARACT.DAT");
  const std::string pending = DumpRecordFile(folder_, "MXVARTRN.DAT");

  RunResult run = RunProgram(folder_, "{Enter}31A100{Enter}{Esc}{Esc}4"
                                      "12A100{Enter}{F6} {Esc}6"
                                      "22A100{Enter}{Esc}{Esc}5{Esc}");
  EXPECT_EQ(run.exit_status, 0) << run.FinalScreen();
  EXPECT_FALSE(ScreensWith(run, 2, "CHARGE CHANGES").empty());
  EXPECT_FALSE(ScreensWith(run, 2, "PAYMENT CHANGES").empty());
  EXPECT_EQ(DumpRecordFile(folder_, "MXVARACT.DAT"), accounts);
  EXPECT_EQ(DumpRecordFile(folder_, "MXVARTRN.DAT"), pending);

  DataFolder copy;
  copy.Write("accounts.csv", accounts);
  copy.Write("pending.csv", pending);
  ASSERT_EQ(RunCommand({mxvfile, "load", "MXVARACT.DAT", "accounts.csv"}, copy.path()), 0);
  ASSERT_EQ(RunCommand({mxvfile, "load", "MXVARTRN.DAT", "pending.csv"}, copy.path()), 0);
  EXPECT_EQ(DumpRecordFile(copy, "MXVARACT.DAT"), accounts);
  EXPECT_EQ(DumpRecordFile(copy, "MXVARTRN.DAT"), pending);
}

}  // namespace
}  // namespace mxv::test
