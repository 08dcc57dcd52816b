// Accounts-menu item 1: the new-account and account-change paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "entry_fixture.h"
#include "processing/account_entries.h"
#include "records/record_manager.h"

namespace mxv::test {
namespace {

using AccountEntriesTest = EntryScreensTest;

// The pair has the form in which Tones() lists a sounded tone. 0.5 is exact in binary, so
// comparing the pairs with == is reliable.
const std::pair<int, double> kShortTone{1300, 0.5};

// Looks for the tone anywhere in the list, so a test using this does not depend on how many other
// tones sounded or in what order.
bool Sounded(const std::vector<std::pair<int, double>>& tones, std::pair<int, double> tone) {
  return std::find(tones.begin(), tones.end(), tone) != tones.end();
}

// The raw record of an account as the file holds it.
std::string StoredRecord(const std::string& account_no) {
  // The key has to be set before the get-equal call, which looks the record up by it. A failed
  // lookup is reported but does not stop the function, so the text returned then is whatever the
  // shared buffer holds.
  SetAccountKey(account_no);
  AccountCall(kOpGetEqual);
  EXPECT_EQ(record_status, 0) << account_no;
  return account_file.record_buffer;
}

// The 40 and 15 given to A100 are there to be noticed: if the new record were built on top of the
// buffer left by A100, they would turn up in the period amounts of B200.
TEST_F(AccountEntriesTest, NewAccountStartsFromItsDefaultsAndIsInsertedWithBlankPeriodAmounts) {
  AccountValues earlier = Account("A100", "Earlier Customer");
  earlier.period_charges = 40;
  earlier.period_payments = 15;
  AddAccount(earlier);
  // Looking at A100 first leaves its amounts in the record buffer: none may reach B200.
  Keys("A100{Enter}{Esc}");
  // The form starts at field 2, the name, so the nine Enters after it lead to field 11, the 30-day
  // balance. The 100, 50 and 25 then fill fields 11, 12 and 13. The keys of all three calls are
  // queued before the screen runs and are used up in order.
  Keys("b200{Enter}Jones Lumber{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  Keys("100{Enter}50{Enter}25{F10}{Esc}");
  AccountEntriesAndChanges();

  // The account number was typed as b200, so finding B200 here also shows that it is turned into
  // capitals.
  const Screen* form = ShownWith(5, 41, "B200");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextAt(*form, 9, 27, 35), std::string(35, ' '));  // the name starts empty
  EXPECT_EQ(TextAt(*form, 15, 57, 2), "00");
  EXPECT_EQ(TextAt(*form, 16, 27, 1), "Y");
  EXPECT_EQ(TextAt(*form, 16, 57, 1), "Y");
  EXPECT_EQ(TextAt(*form, 21, 22, 10), "      0.00");

  const std::vector<AccountValues> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 2u);
  const AccountValues& added = accounts[1];
  // The number comes back padded with blanks to 12 characters, while the longer text fields are
  // trimmed before they are compared.
  EXPECT_EQ(added.account_no, "B200        ");
  EXPECT_EQ(Trimmed(added.name), "Jones Lumber");
  EXPECT_EQ(added.tax_code, "00");
  EXPECT_EQ(added.label_flag, "Y");
  EXPECT_EQ(added.interest_flag, "Y");
  EXPECT_EQ(added.balance_30, 100);
  EXPECT_EQ(added.balance_60, 50);
  EXPECT_EQ(added.balance_90, 25);
  EXPECT_EQ(added.period_charges, 0);
  EXPECT_EQ(added.period_payments, 0);
  EXPECT_EQ(StoredRecord("B200").back(), ' ');  // the reserved byte
}

// Enter on the empty prompt must lead back to the prompt, where Esc then leaves. The message and
// the prompt are looked for in the same snapshot, which proves that they stand on the screen
// together.
TEST_F(AccountEntriesTest, AnEmptyAccountNumberIsRefusedAndAskedForAgain) {
  Keys("{Enter}{Esc}");
  AccountEntriesAndChanges();
  EXPECT_TRUE(Accounts().empty());
  const Screen* asked_again = ShownWith(25, 28, " ACCOUNT NUMBER REQUIRED ");
  ASSERT_NE(asked_again, nullptr);
  EXPECT_EQ(TextAt(*asked_again, 13, 22, 14), " Account No.  ");
}

// The period amounts are not typed here, so 40 and 15 can survive the save only if the form
// carries them over from the record it read.
TEST_F(AccountEntriesTest, ChangeFormWritesItsFieldsAndKeepsThePeriodAmounts) {
  AccountValues account = Account("A100", "Smith Hardware", "07");
  account.balance_30 = 100;
  account.period_charges = 40;
  account.period_payments = 15;
  account.interest_flag = " ";  // a blank mark counts as "Y"
  AddAccount(account);
  // Name, then on to the tax code (field 7), then the 60-day balance (field 12).
  Keys("A100{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}12{Enter}{Enter}{Enter}{Enter}{Enter}");
  Keys("25{Enter}{F10}{Esc}");
  AccountEntriesAndChanges();

  EXPECT_TRUE(Sounded(Tones(), kShortTone));
  // This snapshot dates from before the 60-day balance was typed, so its total is still the 30-day
  // 100.00. Adding 25 gives the 125.00 looked for below.
  const Screen* form = ShownWith(9, 27, "Smith Hardware");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextAt(*form, 16, 57, 1), "Y");
  EXPECT_EQ(TextAt(*form, 21, 54, 11), "     100.00");
  EXPECT_NE(ShownWith(21, 54, "     125.00"), nullptr);  // the total follows the balances

  const std::vector<AccountValues> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].tax_code, "12");
  EXPECT_EQ(accounts[0].balance_30, 100);
  EXPECT_EQ(accounts[0].balance_60, 25);
  EXPECT_EQ(accounts[0].period_charges, 40);
  EXPECT_EQ(accounts[0].period_payments, 15);
  // Checked in the raw record, at offset 240 counted from zero, to see the byte the save wrote and
  // not a value Accounts() may have derived from it.
  EXPECT_EQ(StoredRecord("A100")[240], 'Y');
}

// One way of leaving the form with a name typed but not saved. The existing flag decides whether
// A100 is on file beforehand, and so whether the change form or the new-account form opens.
struct LeaveCase {
  const char* keys;  // after the account number
  bool existing;
};

class AccountFormLeftTest : public EntryScreensTest,
                            public testing::WithParamInterface<LeaveCase> {};

// The typed name gives every case something to lose. With an existing account both the count and
// the old name are checked, so neither a deletion nor a rename can slip through; with a new one
// the file must stay empty.
TEST_P(AccountFormLeftTest, WritesNothing) {
  if (GetParam().existing) AddAccount(Account("A100", "Smith Hardware"));
  Keys(std::string("A100{Enter}Changed Name") + GetParam().keys + "{Esc}");
  AccountEntriesAndChanges();
  const std::vector<AccountValues> accounts = Accounts();
  if (GetParam().existing) {
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(Trimmed(accounts[0].name), "Smith Hardware");
  } else {
    EXPECT_TRUE(accounts.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(AccountEntries, AccountFormLeftTest,
                         testing::Values(LeaveCase{"{Esc}Y{Enter}", true},
                                         LeaveCase{"{F8}Y{Enter}", true},
                                         LeaveCase{"{F4}Y{Enter}N{Enter}", true},  // typing discarded, then not deleted
                                         LeaveCase{"{Esc}Y{Enter}", false},
                                         LeaveCase{"{F8}Y{Enter}", false},
                                         // F4 has no use on the new-account form
                                         LeaveCase{"{F4}{Esc}Y{Enter}", false}));

// The reply is typed at the delete question, and deleted tells whether A100 should then be gone.
struct DeleteCase {
  const char* reply;
  bool deleted;
};

class AccountDeleteTest : public EntryScreensTest,
                          public testing::WithParamInterface<DeleteCase> {};

// A200 is on file so that the test can tell deleting the account shown from deleting another one.
// It is the last account whether one or two remain, which is why the check on back() holds for
// both outcomes.
TEST_P(AccountDeleteTest, OnlyYDeletes) {
  AddAccount(Account("A100", "Smith Hardware"));
  AddAccount(Account("A200", "Jones Lumber"));
  Keys(std::string("A100{Enter}{F4}") + GetParam().reply + "{Esc}");
  AccountEntriesAndChanges();
  EXPECT_NE(ShownWith(13, 22, " DELETE THIS RECORD?  Y/N  "), nullptr);
  const std::vector<AccountValues> accounts = Accounts();
  ASSERT_EQ(accounts.size(), GetParam().deleted ? 1u : 2u);
  EXPECT_EQ(Trimmed(accounts.back().account_no), "A200");
}

// A small y counts as consent. An empty answer and Esc are refusals just as N is.
INSTANTIATE_TEST_SUITE_P(AccountEntries, AccountDeleteTest,
                         testing::Values(DeleteCase{"Y{Enter}", true}, DeleteCase{"y{Enter}", true},
                                         DeleteCase{"N{Enter}", false},
                                         DeleteCase{"{Enter}", false},
                                         DeleteCase{"{Esc}", false}));

}  // namespace
}  // namespace mxv::test
