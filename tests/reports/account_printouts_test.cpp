// The customer listing and the mailing labels, printed from small account files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "report_fixture.h"
#include "reports/customer_listing.h"
#include "reports/mailing_labels.h"

namespace mxv::test {
namespace {

// An account as the listing and the labels show it: phone, first address line, 30-day balance.
AccountValues ListedAccount(const std::string& account_no, const std::string& name,
                            std::string phone, std::string address_1, double balance_30 = 0) {
  // The caller sets any other balance, address line or comment on the returned account.
  AccountValues a = Account(account_no, name, "00");
  a.phone = std::move(phone);
  a.address_1 = std::move(address_1);
  a.balance_30 = balance_30;
  return a;
}

// Listing tests compare the whole print job with a stored text, so a change to an account below
// also changes the expected listing.
class CustomerListingTest : public ReportFilesTest {
 protected:
  // Ten accounts, entered out of key order; the 12-character number sorts first.
  void AddTenAccounts() {
    AccountValues a = ListedAccount("A100", "Alder Supply Co", "555-0101", "12 Oak Street", 100);
    a.balance_60 = 50.25;
    a.address_2 = "Springfield IL 62701";
    a.address_3 = "USA";
    a.comments = "Net 30";
    AddAccount(a);
    AccountValues b = ListedAccount("A200", "Birch & Sons", "555-0102", "7 Birch Road");
    b.period_charges = 75;  // posted this period: not in the listed balance
    AddAccount(b);
    AccountValues c = ListedAccount("A300", "Cedar Works", "555-0103", "PO Box 33");
    c.balance_90 = -25.5;
    c.comments = "Credit on file";
    AddAccount(c);
    // Digits sort before letters, so this account leads the listing although it is entered fourth.
    // Its name has 37 characters and its balance runs to seven digits, which tries the width of
    // the columns.
    AccountValues d = ListedAccount("123456789012", "Dogwood Landscaping and Garden Center",
                                    "555-0104", "400 Garden Way", 1234567.5);
    d.address_2 = "Springfield IL 62704";
    d.comments = "Ask for Dana";
    AddAccount(d);
    AddAccount(ListedAccount("E500", "Elm Street Diner", "555-0105", "5 Elm Street", 10));
    // 2.675 has no exact binary form and is stored just below the half cent, so the cents printed
    // depend on how the amount is rounded.
    AddAccount(ListedAccount("F600", "Fir Hardware", "555-0106", "60 Fir Lane", 2.675));
    AddAccount(ListedAccount("G700", "Ginkgo Books", "555-0107", "77 Ginkgo Court"));
    AccountValues h = ListedAccount("H800", "Hawthorn Clinic", "555-0108", "8 Hawthorn Ave", 300);
    h.balance_60 = 200;
    h.balance_90 = 100;
    AddAccount(h);
    AccountValues i = ListedAccount("I900", "Ironwood Mill", "555-0109", "9 Mill Road");
    i.balance_60 = 45.5;
    AddAccount(i);
    AccountValues j = ListedAccount("J990", "Juniper Cafe", "555-0110", "10 Juniper St");
    j.balance_90 = 12;
    AddAccount(j);
  }
};

TEST_F(CustomerListingTest, EmptyFilePrintsTheHeaderAndACountOfNoAccounts) {
  PrintCustomerListing();
  ExpectPrintout(OnlyJob(), "listing_empty.txt");
  EXPECT_EQ(screen().cells, Screen{}.cells);  // cleared, white on black
}

TEST_F(CustomerListingTest, TheNinthAccountFillsPageOneAndTheTenthFollowsTheShortHeader) {
  AddTenAccounts();
  // Read before printing, so that any write to the status file by the listing would show as a
  // difference.
  std::string status_before = StatusFileText();
  PrintCustomerListing();
  ExpectPrintout(OnlyJob(), "listing_ten_accounts.txt");
  EXPECT_EQ(StatusFileText(), status_before);  // the listing sets no flag
}

TEST_F(CustomerListingTest, ACancelStopsAfterTheBlockAndFeedsThePage) {
  AddTenAccounts();
  headless_.keyboard.Add("{ahead}x{ahead}C");  // the first key is thrown away
  PrintCustomerListing();
  // The cancelled job must match the complete listing up to the point where it stops, so the
  // expected lines are cut from that text.
  std::vector<std::string> expected = ExpectedLines("listing_ten_accounts.txt");
  expected.resize(9 + 6 + 6);  // header and two blocks
  // The first resize cuts to 21 lines; this one adds empty lines up to 66, the rest of the page
  // that the cancel feeds.
  expected.resize(66, "");
  EXPECT_EQ(OnlyJob(), expected);
  // One key is taken after each block: x after the first, C after the second.
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

// Label tests script the keys in the order they are read: the beginning account, the ready screen,
// then any key struck ahead during printing.
class MailingLabelsTest : public ReportFilesTest {
 protected:
  // Four accounts, of which B200 is marked N, so a run from the first account prints three labels.
  void AddLabelAccounts() {
    AccountValues a = ListedAccount("A100", "Alder Supply Co", "", "12 Oak Street");
    a.address_2 = "Springfield IL 62701";
    AddAccount(a);
    AccountValues b = ListedAccount("B200", "Birch & Sons", "", "7 Birch Road");
    b.label_flag = "N";
    AddAccount(b);
    AccountValues c = ListedAccount("C300", "Cedar Works", "", "PO Box 33");
    c.address_2 = "Springfield IL 62703";
    c.address_3 = "Attn: Accounts Payable";
    AddAccount(c);
    AccountValues d =
        ListedAccount("D400", "Dogwood Landscaping and Garden Center", "", "400 Garden Way");
    d.address_2 = "Springfield IL 62704";
    AddAccount(d);
  }
  // Whether some screen shown at a wait for a key held the text.
  bool Shown(const std::string& text) const {
    // Snapshots from earlier PrintLabels calls in the same test are searched too, since no test
    // here clears them.
    for (const Screen& s : headless_.display.snapshots)
      if (ScreenText(s).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MailingLabelsTest, EmptyFileReturnsAtOnceWithoutAQuestion) {
  PrintLabels();  // a question would read a key, and the script has none
  EXPECT_TRUE(headless_.printer.jobs.empty());
  EXPECT_TRUE(headless_.display.snapshots.empty());
}

TEST_F(MailingLabelsTest, AccountsMarkedNGetNoLabel) {
  AddLabelAccounts();
  // The first Enter ends the account number and the second answers the ready screen. B200 is the
  // first account from B on but is marked N, so only C300 and D400 are left to print.
  headless_.keyboard.Add("b{Enter}{Enter}");  // from B200 on; the reply is upper-cased
  PrintLabels();
  ExpectPrintout(OnlyJob(), "labels_from_b.txt");
  // The question offers the first account in the file, which a bare Enter accepts.
  EXPECT_TRUE(Shown("Beginning Account No. A100"));
  EXPECT_TRUE(Shown("Place labels in printer.  Press any key when ready"));
  // Shown covers only screens at a wait for a key; this message is looked for on the screen left
  // when PrintLabels returns.
  EXPECT_NE(ScreenText(screen()).find("PRINTING LABELS..."), std::string::npos);
}

TEST_F(MailingLabelsTest, TheReadyScreenCancelsOnlyOnC) {
  struct Case {
    const char* key;
    bool prints;
  };
  AddLabelAccounts();
  for (Case c : {Case{"C", false}, Case{"{Enter}", true}, Case{"c", true}, Case{" ", true}}) {
    SCOPED_TRACE(c.key);
    // Jobs from the case before would otherwise be counted in this one.
    headless_.printer.jobs.clear();
    // Enter accepts the first account, so the key under test is the one the ready screen reads.
    headless_.keyboard.Add(std::string("{Enter}") + c.key);
    PrintLabels();
    // An assertion that stops the test, because jobs[0] is read next.
    ASSERT_EQ(headless_.printer.jobs.size(), c.prints ? 1u : 0u);
    if (c.prints) {
      // A100, C300 and D400 at 6 lines each make 18 lines, with no feed to the end of a page.
      EXPECT_EQ(headless_.printer.jobs[0].size(), 3u * 6u);
    }
  }
}

TEST_F(MailingLabelsTest, ACancelStopsAfterTheLabelWithoutFeedingPaper) {
  AddLabelAccounts();
  // The C waits behind the two answers and is seen once the first label is out.
  headless_.keyboard.Add("{Enter}{Enter}{ahead}C");
  PrintLabels();
  // A label is four lines padded with blanks, the unused third address line among them, and then
  // two empty lines that bring it to 6. The job ends there, so the paper stays in step with the
  // labels.
  std::vector<std::string> first_label = {"Alder Supply Co                    ",
                                          "12 Oak Street                      ",
                                          "Springfield IL 62701               ",
                                          "                                   ",
                                          "",
                                          ""};
  EXPECT_EQ(OnlyJob(), first_label);
}

TEST_F(MailingLabelsTest, EscOrABeginningPastTheLastAccountPrintsNothing) {
  AddLabelAccounts();
  headless_.keyboard.Add("{Esc}");
  PrintLabels();
  // This check has to come before the second run, whose ready screen would make Shown find the
  // text.
  EXPECT_FALSE(Shown("Place labels in printer."));
  // Z sorts after D400, yet the ready screen still appears and takes the second Enter. No print
  // job is started in either run.
  headless_.keyboard.Add("Z{Enter}{Enter}");
  PrintLabels();
  EXPECT_TRUE(Shown("Place labels in printer."));
  EXPECT_TRUE(headless_.printer.jobs.empty());
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

}  // namespace
}  // namespace mxv::test
