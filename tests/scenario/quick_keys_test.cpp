// The keys that speed the bookkeeper up, through the whole program: F2's customer pick list at
// the account prompts, F3's pending list on the change screens, F1's help, and the totals that
// end the posting, interest and close runs and every printed report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_scenario.h"
#include "posting_folder.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

// A folder made by mxvfile init (the screen files with it) with its record files filled.
void Fill(DataFolder& folder, const std::vector<AccountValues>& accounts,
          const std::vector<TransactionValues>& pending = {}) {
  for (const std::string& name : folder.Names())
    if (!name.ends_with(".SCR")) folder.Remove(name);  // the record files, made afresh below
  FillFolder(folder, accounts, pending, StatusLine("Y", "Y"));
}

AccountValues Named(const std::string& account_no, const std::string& name, double b30 = 0) {
  AccountValues account = AgedAccount(account_no, 0, 0, b30);
  account.name = name;
  return account;
}

// Four customers, one named in code page 437 letters (é 130, ü 129).
const std::vector<AccountValues> kCustomers = {
    Named("A100", "Smith Hardware", 1234.5), Named("B200", "Jones Lumber"),
    Named("C300", "Caf\x82 M\x81ller"), Named("D400", "Zeta Supply")};

// The index of the first screen from `from` on that holds (or, with holds false, lacks) text;
// the number of screens when there is none.
std::size_t Find(const RunResult& run, const std::string& text, std::size_t from = 0,
                 bool holds = true) {
  for (std::size_t i = from; i < run.screens.size(); ++i)
    if ((run.screens[i].find(text) != std::string::npos) == holds) return i;
  return run.screens.size();
}

// The account numbers the pick list shows on a screen, in order.
std::vector<std::string> ListedAccounts(const std::string& screen_text) {
  std::vector<std::string> listed;
  for (int row = 6; row <= 20; ++row) {
    const std::string account = Cells(screen_text, row, 9, 12);
    const std::string trimmed = account.substr(0, account.find(' '));
    if (!trimmed.empty() && trimmed != "NO") listed.push_back(trimmed);
  }
  return listed;
}

class QuickKeys : public testing::Test {
 protected:
  QuickKeys() { Fill(folder_, kCustomers); }
  DataFolder folder_;
};

TEST_F(QuickKeys, PickListFindsByNameNumberOrAccentedLettersAndPutsTheNumberIn) {
  struct Case {
    const char* what;
    std::string typed;  // into the list
    std::vector<std::string> listed;
    std::string picked;
  };
  const Case cases[] = {
      {"nothing typed: every customer, the first under the bar", "", {"A100", "B200", "C300", "D400"}, "A100"},
      {"part of a name, small letters", "lumb", {"B200"}, "B200"},
      {"part of a number", "30", {"C300"}, "C300"},
      {"a capital \x9A finds the small \x81", "m\x9Al", {"C300"}, "C300"},
      {"in the number or the name", "d", {"A100", "D400"}, "A100"},
      {"Backspace widens again", "lumbx\b\b\b\b\bsup", {"D400"}, "D400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Payment entry; F2, the filter, Enter; the prompt shows the pick, Esc out and exit.
    RunResult run = RunProgram(folder_, "{Enter}21{F2}" + c.typed + "{Enter}{Esc}5{Esc}");
    ASSERT_EQ(run.exit_status, 0) << run.error_output;
    const std::size_t list = Find(run, "[ CUSTOMERS ]");
    ASSERT_LT(list, run.screens.size());
    const std::size_t closed = Find(run, "[ CUSTOMERS ]", list, false);
    ASSERT_LT(closed, run.screens.size());
    EXPECT_EQ(ListedAccounts(run.screens[closed - 1]), c.listed);
    EXPECT_EQ(Cells(run.screens[closed], 13, 36, 12), c.picked + std::string(12 - c.picked.size(), ' '));
  }
  // The list shows each customer's name and balance.
  RunResult run = RunProgram(folder_, "{Enter}21{F2}{Esc}{Esc}5{Esc}");
  const std::string& list = run.screens[Find(run, "[ CUSTOMERS ]")];
  EXPECT_EQ(Cells(list, 6, 9, 63),
            "A100          Smith Hardware                           1,234.50");
  EXPECT_EQ(Cells(list, 8, 23, 11), "Café Müller");
}

// A figure wider than its column takes its room from the name beside it, never its own digits.
TEST(QuickKeysLists, ABigBalanceOrAmountShowsWhole) {
  DataFolder folder;
  Fill(folder, {AgedAccount("A100", 99999999.99, 0, 12345678.9)},
       {PendingRecord("A100", "C", 9999999.99, 999999.99, 999999.99)});
  // Charge changes: F2 at the prompt, then F3; Esc out of each, main menu, exit.
  RunResult run = RunProgram(folder, "{Enter}12{F2}{Esc}{F3}{Esc}{Esc}6{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::size_t customers = Find(run, "[ CUSTOMERS ]");
  ASSERT_LT(customers, run.screens.size());
  EXPECT_EQ(Cells(run.screens[customers], 6, 9, 63),
            "A100          Customer A100                      112,345,678.89");
  const std::size_t pending = Find(run, "[ PENDING CHARGES ]");
  ASSERT_LT(pending, run.screens.size());
  // The heading's words whole over their columns.
  EXPECT_EQ(Cells(run.screens[pending], 5, 9, 63),
            "ACCOUNT NO.  NAME                 DATE     REFERENCE     AMOUNT");
  EXPECT_EQ(Cells(run.screens[pending], 6, 9, 63),
            "A100         Customer A100      12-01-26 RA100    11,999,999.97")
      << run.screens[pending];
}

TEST_F(QuickKeys, PickListStartsNearWhatWasTypedAndEscLeavesThePromptAsItWas) {
  // "B2" typed, F2: the bar on B200; Esc after narrowing to nothing; the prompt as it was, and
  // Enter then looks up B2 (no such account).
  RunResult run = RunProgram(folder_, "{Enter}21B2{F2}qqq{Esc}{Enter} {Esc}5{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::size_t list = Find(run, "[ CUSTOMERS ]");
  ASSERT_LT(list, run.screens.size());
  EXPECT_EQ(Cells(run.screens[list], 4, 9, 6), "FIND: ");
  EXPECT_EQ(ListedAccounts(run.screens[list]), (std::vector<std::string>{"A100", "B200", "C300", "D400"}));
  EXPECT_EQ(Cells(run.screens[list + 3], 6, 9, 17), "NO CUSTOMER FOUND");
  const std::size_t closed = Find(run, "[ CUSTOMERS ]", list, false);
  ASSERT_LT(closed, run.screens.size());
  EXPECT_EQ(run.screens[closed], run.screens[list - 1]);  // the whole screen
  EXPECT_FALSE(ScreensWith(run, 20, " ACCOUNT NOT FOUND! ").empty());
}

TEST_F(QuickKeys, PickListAtAReportsBeginningAccountQuestion) {
  // Period menu, Aged Receivables: F2 at the beginning account, "jones", Enter puts B200 in.
  RunResult run = RunProgram(folder_, "{Enter}47{F2}jones{Enter}{Esc}8{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::size_t closed = Find(run, "[ CUSTOMERS ]", Find(run, "[ CUSTOMERS ]"), false);
  ASSERT_LT(closed, run.screens.size());
  EXPECT_EQ(Cells(run.screens[closed], 7, 47, 12), "B200        ");
}

TEST_F(QuickKeys, PendingListShowsCountAndTotalOpensTheChosenRecordAndComesBackUpToDate) {
  Fill(folder_, kCustomers,
       {PendingRecord("A100", "C", 10), PendingRecord("A100", "C", 20, 1.5),
        PendingRecord("A100", "P", 99), PendingRecord("B200", "C", 5)});
  // Charge changes: F3; Down to A100's second charge, Enter: the change form on it; F4 and Y
  // delete it; the list again; Esc, Esc, main menu, exit.
  RunResult run = RunProgram(folder_, "{Enter}12{F3}{Down}{Enter}{F4}Y{Enter}{Esc}{Esc}6{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::size_t list = Find(run, "[ PENDING CHARGES ]");
  ASSERT_LT(list, run.screens.size());
  EXPECT_EQ(Cells(run.screens[list], 21, 9, 30), "3 CHARGES   TOTAL 36.50       ");
  EXPECT_EQ(Cells(run.screens[list], 7, 9, 63),
            "A100         Customer A100        12-01-26 RA100          21.50");
  const std::size_t form = Find(run, "CHARGE CHANGES", list);
  ASSERT_LT(form, run.screens.size());
  EXPECT_EQ(Cells(run.screens[form], 6, 29, 4), "A100");
  EXPECT_EQ(Cells(run.screens[form], 11, 39, 10), "     20.00");  // the second charge
  const std::size_t again = Find(run, "[ PENDING CHARGES ]", form);
  ASSERT_LT(again, run.screens.size());
  EXPECT_EQ(Cells(run.screens[again], 21, 9, 30), "2 CHARGES   TOTAL 15.00       ");

  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(Amount(pending[0], "amount"), 10);
  EXPECT_EQ(pending[1].at("type"), "P");
  EXPECT_EQ(pending[2].at("account_no"), "B200");
}

TEST_F(QuickKeys, HelpShowsTheKeysAndThePurposeAndPutsTheScreenBackExactly) {
  struct Case {
    const char* where;
    std::string keys;  // up to the F1
    std::string line;  // a line the help shows
  };
  const Case cases[] = {
      {"main menu", "{Enter}", "UP, DOWN   move the bar"},
      {"account prompt", "{Enter}21", "ACCOUNT NO.: the customer's number"},
      {"payment form's amount", "{Enter}21A100{Enter}{Enter}{Enter}{Enter}",
       "The amount of the sale or of the payment."},
      {"pick list", "{Enter}21{F2}", "PGUP, PGDN    a screen up or down"},
      {"a report's print date", "{Enter}42", "The date the report's headings show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    RunResult run = RunProgram(folder_, c.keys + "{F1}x");
    ASSERT_EQ(run.exit_status, 3) << run.error_output;  // the script ran out, as meant
    const std::size_t help = Find(run, "[ HELP ]");
    ASSERT_LT(help, run.screens.size());
    EXPECT_NE(run.screens[help].find(c.line), std::string::npos) << run.screens[help];
    // The wait for a key after it, then the screen at the end.
    ASSERT_EQ(help + 3, run.screens.size());
    EXPECT_EQ(run.screens[help + 1], run.screens[help - 1]);
  }
}

TEST(RunTotals, PostingInterestAndCloseSayWhatTheyMovedAsTheFilesShowIt) {
  DataFolder folder;
  std::vector<AccountValues> accounts;
  std::vector<TransactionValues> pending;
  for (int i = 0; i < 30; ++i) {
    accounts.push_back(AgedAccount("A" + std::to_string(100 + i), 0, 0, 100));
    pending.push_back(PendingRecord("A" + std::to_string(100 + i), "C", 40.25, 1.25, i % 2));
    pending.push_back(PendingRecord("A" + std::to_string(100 + i), "P", 12.5));
  }
  pending.push_back(PendingRecord("GONE", "C", 7));
  Fill(folder, accounts, pending);
  // Process Charges, its total; Process Payments, its total; interest at the stored rate, its
  // total; Process Charges (the question: yes), its total; the period close, its total; exit.
  RunResult run = RunProgram(
      folder, "{Enter}15 624 513Y{Enter}{Enter}{Enter} 5Y{Enter} 645Y{Enter}Y{Enter}Y{Enter} 8{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;

  double charges = 0, payments = 0, interest = 0;
  int charge_count = 0, payment_count = 0, interest_count = 0;
  // The period file as it stood before the close is gone; the totals come from the runs' own
  // boxes against a dump taken by a run that stops before the close.
  DataFolder before_close;
  Fill(before_close, accounts, pending);
  ASSERT_EQ(RunProgram(before_close, "{Enter}15 624 513Y{Enter}{Enter}{Enter} 5Y{Enter} 6{Esc}").exit_status, 0);
  for (const DumpRow& row : DumpRows(before_close, "MXVARPRD.DAT")) {
    const double moved = Amount(row, "amount") + Amount(row, "tax_amount") + Amount(row, "other_amount");
    if (row.at("type") == "P") {
      ++payment_count;
      payments += moved;
    } else if (row.at("description") == "Interest") {
      ++interest_count;
      interest += moved;
    } else {
      ++charge_count;
      charges += moved;
    }
  }
  EXPECT_EQ(charge_count, 31);
  EXPECT_DOUBLE_EQ(charges, 30 * 41.5 + 15 + 7);
  EXPECT_EQ(payment_count, 30);
  EXPECT_DOUBLE_EQ(payments, 375);
  EXPECT_EQ(interest_count, 30);
  EXPECT_NEAR(interest, 30 * 0.88, 1e-9);  // 1% of the 87.50 left after each payment
  for (const char* line :
       {"POSTED 31 CHARGES  TOTAL 1,267.00", "1 FOR NO ACCOUNT ON FILE (7.00)",
        "POSTED 30 PAYMENTS  TOTAL 375.00", "CREATED 30 INTEREST CHARGES  TOTAL 26.40",
        "POSTED 30 CHARGES  TOTAL 26.40", "CLOSED PERIOD: 30 ACCOUNTS AGED",
        "91 PERIOD RECORDS CLEARED"})
    EXPECT_TRUE(AnyScreenContains(run, line)) << line;
  EXPECT_EQ(DumpRows(folder, "MXVARACT.DAT").size(), 30u);
  EXPECT_TRUE(DumpRows(folder, "MXVARPRD.DAT").empty());
}

// "CREATED 1,000 INTEREST CHARGES  TOTAL 10,000,000.00" is wider than the box: the figure goes
// whole onto a line of its own, not cut short.
TEST(RunTotals, ATotalTooWideForTheBoxGoesOnALineOfItsOwn) {
  DataFolder folder;
  std::vector<AccountValues> accounts;
  for (int i = 0; i < 1000; ++i) accounts.push_back(AgedAccount("A" + std::to_string(1000 + i), 1e6, 0, 0));
  Fill(folder, accounts);
  // Charges menu, Interest Charges: yes, the stored 1%, today; the box; main menu, exit.
  RunResult run = RunProgram(folder, "{Enter}13Y{Enter}{Enter}{Enter} 6{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::size_t box = Find(run, "CREATED 1,000 ");
  ASSERT_LT(box, run.screens.size());
  EXPECT_NE(ScreenRow(run.screens[box], 19).find("CREATED 1,000 INTEREST CHARGES"), std::string::npos)
      << run.screens[box];
  EXPECT_NE(ScreenRow(run.screens[box], 20).find(" TOTAL 10,000,000.00 "), std::string::npos)
      << run.screens[box];
}

TEST(RunTotals, APrintedReportTellsItsPagesAndWhereItWent) {
  DataFolder folder;
  std::vector<AccountValues> accounts;
  for (int i = 0; i < 40; ++i) accounts.push_back(AgedAccount("A" + std::to_string(100 + i), 0, 0, 1));
  Fill(folder, accounts);
  // Accounts menu, Print Listing; the menu again; main menu, exit.
  RunResult to_file = RunProgram(folder, "{Enter}32 4{Esc}");
  ASSERT_EQ(to_file.exit_status, 0) << to_file.error_output;
  int lines = 0;
  for (std::size_t at = to_file.printed.find("\r\n"); at != std::string::npos;
       at = to_file.printed.find("\r\n", at + 2))
    ++lines;
  ASSERT_GT(lines, 66);
  const std::string pages = std::to_string((lines + 65) / 66);
  const std::size_t menu = Find(to_file, "[ ACCOUNTS MENU ]", Find(to_file, "PRINTING REPORT"));
  ASSERT_LT(menu, to_file.screens.size());
  EXPECT_NE(ScreenRow(to_file.screens[menu], 25).find("REPORT PRINTED TO PRINTER.TXT (" + pages + " PAGES)"),
            std::string::npos)
      << ScreenRow(to_file.screens[menu], 25);
  // The next key takes the note away.
  EXPECT_EQ(ScreenRow(to_file.screens[menu + 1], 25), std::string(80, ' '));

  RunOptions options;
  options.keys = "{Enter}32 4{Esc}";
  options.env = {{"MXV_PRINTER", "pipe:dd of=" + folder.scratch() + "/piped.txt status=none"}};
  RunResult piped = RunProgram(folder, options);
  ASSERT_EQ(piped.exit_status, 0) << piped.error_output;
  EXPECT_TRUE(AnyScreenContains(piped, "REPORT PRINTED (" + pages + " PAGES)"));
}

}  // namespace
}  // namespace mxv::test
