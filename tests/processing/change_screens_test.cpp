// The charge-change and payment-change screens: the walk over one type, save, delete.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "processing/charge_changes.h"
#include "processing/payment_changes.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

// Where a change form shows the transaction's account number and amount.
struct ChangeScreen {
  // The entry point of the screen, called once the keys are queued.
  void (*run)();
  // Only the row differs between the two forms; the column, 29, and the width, 12, are fixed in
  // Shown().
  int account_row;
  int amount_row, amount_col;
};

const ChangeScreen kChargeChanges{ChargeChanges, 6, 11, 39};
const ChangeScreen kPaymentChanges{PaymentChanges, 8, 16, 69};

// Tests in this class rely on the order in which the constructor adds the transactions: in the
// list from Transactions(), index 0 is the payment of A100 and index 1 its charge.
class ChangeScreensTest : public EntryScreensTest {
 protected:
  // A100 has a payment entered before its charge; A200 only a charge; A300 only a payment.
  ChangeScreensTest() {
    AddAccount(Account("A100", "Smith Hardware"));
    AddAccount(Account("A200", "Jones Lumber"));
    AddAccount(Account("A300", "Brown Paints"));
    AddTransaction(Pending("A100", "P", 50));
    AddTransaction(Pending("A100", "C", 10));
    AddTransaction(Pending("A200", "C", 20));
    AddTransaction(Pending("A300", "P", 30));
  }

  // The transactions the screens showed, in order, as "account amount".
  std::vector<std::string> Shown(const ChangeScreen& change) const {
    std::vector<std::string> shown;
    for (const Screen& s : headless_.display.snapshots) {
      // A snapshot with nothing at the account position does not show a transaction and is passed
      // over.
      const std::string account = Trimmed(TextAt(s, change.account_row, 29, 12));
      if (account.empty()) continue;
      // The amount keeps its leading blanks, 10 characters in all, so a charge of 10 for A100
      // reads "A100     10.00".
      std::string seen = account + TextAt(s, change.amount_row, change.amount_col, 10);
      // A form leaves several snapshots while keys are handled, and equal neighbours are merged
      // into one entry. Two transactions in a row with the same account and amount would therefore
      // count as one, so test data needs amounts that differ.
      if (shown.empty() || shown.back() != seen) shown.push_back(seen);
    }
    return shown;
  }

  // Counts snapshots, so an expected 1 means that the box was captured exactly once.
  int NotFoundBoxes() const {
    int boxes = 0;
    for (const Screen& s : headless_.display.snapshots)
      boxes += TextAt(s, 20, 22, 20) == " ACCOUNT NOT FOUND! ";
    return boxes;
  }

  // The transactions left, as "account type amount".
  std::vector<std::string> Left() {
    // The amount is cut to a whole number, which suits the fixture's 50, 10, 20 and 30; 75.25
    // would read as 75.
    std::vector<std::string> left;
    for (const TransactionValues& t : Transactions())
      left.push_back(Trimmed(t.account_no) + " " + t.type + " " +
                     std::to_string(static_cast<int>(t.amount)));
    return left;
  }
};

// A walk that starts from an account number and should show the listed transactions in order. An
// empty no_pending means that the walk should end in the box.
struct WalkCase {
  const ChangeScreen* screen;
  const char* start;
  std::vector<std::string> shown;  // then the not-found box
  const char* no_pending = "";     // instead of the box: the message for an account with none
};

class ChangeWalkTest : public ChangeScreensTest, public testing::WithParamInterface<WalkCase> {};

// F6 is pressed once for each expected transaction, so the last press walks past the final match.
// For charges from A100, the first F6 goes from 10.00 to 20.00 of A200, and the second passes over
// the payment of A300 and reaches the end.
TEST_P(ChangeWalkTest, PassesOverTheOtherTypeWalkingOnIntoFollowingAccountsUntilNotFound) {
  const WalkCase& c = GetParam();
  std::string keys = std::string(c.start) + "{Enter}";
  for (std::size_t i = 0; i < c.shown.size(); ++i) keys += "{F6}";
  Keys(keys + " {Esc}");
  c.screen->run();
  EXPECT_EQ(Shown(*c.screen), c.shown);
  const bool message = *c.no_pending != '\0';
  // The box and the message exclude each other: an account that exists but has nothing of this
  // type gets the message and no box.
  EXPECT_EQ(NotFoundBoxes(), message ? 0 : 1);
  if (message) {
    const Screen* asked_again = ShownWith(25, 22, c.no_pending);
    ASSERT_NE(asked_again, nullptr);
    EXPECT_EQ(TextAt(*asked_again, 13, 22, 14), " Account No.  ");
  }
  // Walking must not write, so the four transactions of the fixture are all still there.
  EXPECT_EQ(Transactions().size(), 4u);
}

// A150 would sort between A100 and A200, yet the walk must not slide on to A200. Payments from
// A100 pass over the charge of A200 and go on to A300.
INSTANTIATE_TEST_SUITE_P(
    ChangeScreens, ChangeWalkTest,
    testing::Values(WalkCase{&kChargeChanges, "A100", {"A100     10.00", "A200     20.00"}},
                    // payments only: said so, never the next account's charge
                    WalkCase{&kChargeChanges, "A300", {}, " NO PENDING CHARGES FOR THIS ACCOUNT "},
                    WalkCase{&kChargeChanges, "A150", {}},  // no such account
                    WalkCase{&kPaymentChanges, "A100", {"A100     50.00", "A300     30.00"}},
                    WalkCase{&kPaymentChanges, "A200", {},
                             " NO PENDING PAYMENTS FOR THIS ACCOUNT "}));

// The 12 replaces the amount of 10 and the 1.5 goes into the tax field after it. The fields left
// untouched must come back from the record as they were.
TEST_F(ChangeScreensTest, SavedChargeChangeKeepsItsAccountAndGoesOnToChargeEntry) {
  Keys("A100{Enter}12{Enter}1.5{F10}{Esc}");
  ChargeChanges();
  EXPECT_NE(ShownWith(7, 30, "      CHARGES       "), nullptr);
  const std::vector<TransactionValues> pending = Transactions();
  ASSERT_EQ(pending.size(), 4u);
  const TransactionValues& charge = pending[1];
  EXPECT_EQ(Trimmed(charge.account_no), "A100");
  // The transaction holds a name of its own, unlike the account's "Smith Hardware", so this shows
  // that the save does not copy the name from the account.
  EXPECT_EQ(Trimmed(charge.name), "Name of A100");
  EXPECT_EQ(charge.type, "C");
  EXPECT_EQ(charge.amount, 12);
  EXPECT_EQ(charge.tax_amount, 1.5);
  EXPECT_EQ(charge.other_amount, 0);
  EXPECT_EQ(charge.tax_code, "07");
  EXPECT_EQ(charge.date, "12-01-26");
  EXPECT_EQ(Trimmed(charge.reference), "CREF");
  EXPECT_EQ(Trimmed(charge.description), "Purchases");
  EXPECT_EQ(pending[0].amount, 50);  // the payment before it is untouched
  // Saving a charge turns the first flag to N and leaves the second at Y; saving a payment does
  // the reverse.
  EXPECT_EQ(StatusFileText(), "\"N\",\"Y\",\"N\",\"N\",.01\r\n");
}

// The odd amount and the tax code 99 differ from those of the fixture's transactions, so a value
// carried over from another record would show. Only the date is typed.
TEST_F(ChangeScreensTest, SavedPaymentChangeKeepsItsAmountAndTaxCodeAndGoesOnToPaymentEntry) {
  AddAccount(Account("B100", "Green Grocers"));
  AddTransaction(Pending("B100", "P", 75.25, "99"));
  Keys("B100{Enter}12-05-26{F10}{Esc}");
  PaymentChanges();
  EXPECT_NE(ShownWith(7, 30, "      PAYMENTS      "), nullptr);
  const std::vector<TransactionValues> pending = Transactions();
  ASSERT_EQ(pending.size(), 5u);
  // B100 was added after the fixture's four transactions, so its payment is the last of the five.
  const TransactionValues& payment = pending.back();
  EXPECT_EQ(Trimmed(payment.account_no), "B100");
  EXPECT_EQ(payment.type, "P");
  EXPECT_EQ(payment.date, "12-05-26");
  EXPECT_EQ(payment.amount, 75.25);
  EXPECT_EQ(payment.tax_amount, 0);
  EXPECT_EQ(payment.other_amount, 0);
  EXPECT_EQ(payment.tax_code, "99");
  EXPECT_EQ(StatusFileText(), "\"Y\",\"N\",\"N\",\"N\",.01\r\n");
}

struct DeleteCase {
  const ChangeScreen* screen;
  std::vector<std::string> left;
};

class ChangeDeleteTest : public ChangeScreensTest,
                         public testing::WithParamInterface<DeleteCase> {};

// The same keys run on both screens. A100 has one transaction of each type, so what is left shows
// that the screen deleted its own type and spared the other.
TEST_P(ChangeDeleteTest, F4AndYDeletesTheOneShownAndLeavesTheReportFlagsAlone) {
  const std::string status_before = StatusFileText();
  Keys("A100{Enter}{F4}Y{Enter}{Esc}");
  GetParam().screen->run();
  EXPECT_EQ(Left(), GetParam().left);
  EXPECT_EQ(StatusFileText(), status_before);
  // The flags in memory are checked besides the file, since they could change without being
  // written.
  EXPECT_EQ(status_flags.charges_report_printed, "Y");
  EXPECT_EQ(status_flags.payments_report_printed, "Y");
}

INSTANTIATE_TEST_SUITE_P(
    ChangeScreens, ChangeDeleteTest,
    testing::Values(DeleteCase{&kChargeChanges, {"A100 P 50", "A200 C 20", "A300 P 30"}},
                    DeleteCase{&kPaymentChanges, {"A100 C 10", "A200 C 20", "A300 P 30"}}));

// Posting counts a record of any other type as a charge and as a payment, so both change
// screens show it too.
TEST_F(ChangeScreensTest, ARecordOfAnyOtherTypeShowsOnBothScreens) {
  // Added after the payment of A300, so the payment screen shows 30.00 before 40.00, while the
  // charge screen passes over the payment and starts at 40.00.
  AddTransaction(Pending("A300", "X", 40));
  for (const auto& [screen, shown] :
       {std::pair{&kChargeChanges, std::vector<std::string>{"A300     40.00"}},
        std::pair{&kPaymentChanges, std::vector<std::string>{"A300     30.00", "A300     40.00"}}}) {
    // Both screens run within one test, and without this the second Shown() would also list what
    // the first screen displayed.
    headless_.display.snapshots.clear();
    std::string keys = "A300{Enter}";
    for (std::size_t i = 0; i < shown.size(); ++i) keys += "{F6}";
    Keys(keys + " {Esc}");
    screen->run();
    EXPECT_EQ(Shown(*screen), shown);
  }
}

// The 99 typed over the amount makes sure there is a change to lose. The three ways out run one
// after another on the same data, so a write by one would also upset the checks after it.
TEST_F(ChangeScreensTest, LeavingWithEscOrF8OrARefusedDeleteWritesNothing) {
  const std::string status_before = StatusFileText();
  for (const char* keys : {"{Esc}Y{Enter}", "{F8}Y{Enter}", "{F4}Y{Enter}N{Enter}"}) {
    SCOPED_TRACE(keys);
    Keys(std::string("A100{Enter}99") + keys + "{Esc}");
    ChargeChanges();
    EXPECT_EQ(Left(), (std::vector<std::string>{"A100 P 50", "A100 C 10", "A200 C 20",
                                                "A300 P 30"}));
  }
  EXPECT_EQ(StatusFileText(), status_before);
}

}  // namespace
}  // namespace mxv::test
