// Posting the pending charges and payments: the aging of a payment, the walk that moves each
// pending record of its kind to the period file and applies it to its account, and the guard.
#include "processing/posting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry_fixture.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

// One row of the aging table: the three balances and the payment that go in, then the three
// balances that must come out.
struct AgingCase {
  const char* what;
  double balance_90, balance_60, balance_30, payment;
  double want_90, want_60, want_30;
};

TEST(ApplyPaymentToAgingTest, TakesThePaymentOffTheOldestMoneyFirst) {
  // In the first row 150 clears the 100, the 50 left clears the 30, and the last 20 brings 40 down
  // to 20. A credit adds to what is carried on: with -20 in the 90-day bucket a payment of 10
  // becomes 30, which just clears the 60-day 30 and leaves the 40 alone. Only the 30-day bucket
  // may end below zero.
  const AgingCase cases[] = {
      {"pays off 90 and 60, the rest off 30", 100, 30, 40, 150, 0, 0, 20},
      {"exactly the 90-day amount", 100, 30, 40, 100, 0, 30, 40},
      {"exactly 90 and 60 together", 100, 30, 40, 130, 0, 0, 40},
      {"exactly the 90-day amount, then a 60-day credit", 100, -50, 40, 100, 0, 0, -10},
      {"less than the 90-day amount", 100, 30, 40, 60, 40, 30, 40},
      {"an overpayment leaves a credit", 100, 30, 40, 500, 0, 0, -330},
      {"a 90-day credit is cleared and carried on", -20, 30, 40, 10, 0, 0, 40},
      {"a 60-day credit is cleared and carried on", 0, -50, 40, 10, 0, 0, -20},
      {"nothing owed: all of it is a credit", 0, 0, 0, 25, 0, 0, -25},
      {"a payment of 0 changes no bucket", 100, 30, 40, 0, 100, 30, 40},
  };
  for (const AgingCase& c : cases) {
    SCOPED_TRACE(c.what);
    AccountValues account;
    account.balance_90 = c.balance_90;
    account.balance_60 = c.balance_60;
    account.balance_30 = c.balance_30;
    // Both period totals start above zero, so the test can tell adding to the payments from
    // overwriting them, and sees that the charges are left alone.
    account.period_payments = 12.5;
    account.period_charges = 99;
    ApplyPaymentToAging(account, c.payment);
    // Exact comparison of doubles works here because the table's amounts are whole numbers and
    // 12.5 has an exact binary form.
    EXPECT_EQ(account.balance_90, c.want_90);
    EXPECT_EQ(account.balance_60, c.want_60);
    EXPECT_EQ(account.balance_30, c.want_30);
    EXPECT_EQ(account.period_payments, 12.5 + c.payment);
    EXPECT_EQ(account.period_charges, 99);
  }
}

// The two posting runs, for the tests that hold for both.
struct PostingRun {
  const char* name;
  void (*run)();
  // A pointer to member, so one test body can set either run's flag through
  // status_flags.*run.flag.
  std::string StatusFlags::*flag;
  const char* type;        // what it posts
  const char* other_type;  // what it leaves pending
  // Compared character for character, so the blanks that centre the text are part of it.
  const char* box_text;
};

const PostingRun kCharges{"charges",
                          ProcessCharges,
                          &StatusFlags::charges_report_printed,
                          "C",
                          "P",
                          "               PROCESSING CHARGES...               "};
const PostingRun kPayments{"payments",
                           ProcessPayments,
                           &StatusFlags::payments_report_printed,
                           "P",
                           "C",
                           "               PROCESSING PAYMENTS...              "};
// Copies the two constants above, so it has to stay below them: objects in one source file are
// initialised from top to bottom.
const PostingRun kBothRuns[] = {kCharges, kPayments};

// The question is 50 characters long with its two closing blanks. Starting at column 15 it ends at
// column 64, and the answer cell follows at column 65.
const std::string kGuardQuestion = "Final report not printed!  Continue anyway?  Y/N  ";

// Fixture for whole posting runs: it builds accounts, drives a run with scripted keys, and
// compares the files and the recorded screens before and after. Tests that loop over both runs
// share one set of files, so they call Empty between cases wherever a case leaves records that
// would disturb the next.
class PostingTest : public EntryScreensTest {
 protected:
  // The account with its aged amounts and period totals.
  AccountValues Owing(const std::string& account_no, double b90, double b60, double b30,
                      double period_charges = 0, double period_payments = 0) {
    AccountValues account = Account(account_no, "Name of " + account_no);
    account.balance_90 = b90;
    account.balance_60 = b60;
    account.balance_30 = b30;
    account.period_charges = period_charges;
    account.period_payments = period_payments;
    return account;
  }

  // Runs the posting with the keys, and one more for the total box when it posts.
  void Run(const PostingRun& run, const std::string& keys = "", bool posts = true) {
    // Forgets the screens of earlier runs, so that BoxShown, ShownWith and TotalShown answer for
    // this run alone.
    headless_.display.snapshots.clear();
    // The total box also appears when nothing was pending, so posts stays true for such a run. It
    // is false when the run ends at the guard question or at a box whose key the caller passes
    // itself.
    Keys(keys + (posts ? " " : ""));
    run.run();
    // A key left over means the run waited fewer times than expected, and it would answer a
    // question of the next run.
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u) << "keys left over";
  }

  // Every record of the three files, byte for byte, and the status file.
  std::string Files() {
    std::string all;
    // The walk ends at the first call that returns a status other than 0, which is how the end of
    // the file shows.
    for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetNext))
      all += account_file.record_buffer + "\n";
    for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetNext))
      all += transaction_file.record_buffer + "\n";
    for (PeriodCall(kOpGetFirst); record_status == 0; PeriodCall(kOpGetNext))
      all += period_file.record_buffer + "\n";
    // The status file is part of the result, so a run that only rewrote a flag would also show up
    // as a change.
    return all + StatusFileText();
  }

  // Empties the three record files for the next case.
  void Empty() {
    // Each round asks for the first record again instead of the next, so the loop does not depend
    // on where a delete leaves the file position. It ends when no first record is found.
    for (AccountCall(kOpGetFirst); record_status == 0; AccountCall(kOpGetFirst))
      AccountCall(kOpDelete);
    for (TransactionCall(kOpGetFirst); record_status == 0; TransactionCall(kOpGetFirst))
      TransactionCall(kOpDelete);
    for (PeriodCall(kOpGetFirst); record_status == 0; PeriodCall(kOpGetFirst))
      PeriodCall(kOpDelete);
  }

  bool BoxShown(const PostingRun& run) const { return ShownWith(13, 15, run.box_text) != nullptr; }

  // The text centred on a row of the total box, without the blanks around it.
  static std::string Centred(const Screen& shown, int row) {
    // Takes columns 15 to 64. Trimmed drops the blanks on the right, and the next statement those
    // on the left.
    const std::string text = Trimmed(TextAt(shown, row, 15, 50));
    // For a blank row the search gives npos, which substr would reject with an exception; the
    // text's own size is used instead and yields an empty string.
    return text.substr(text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                        : text.find_first_not_of(' '));
  }

  // The run's total as its closing box showed it ("" when it showed none).
  std::string TotalShown() const {
    for (const Screen& shown : headless_.display.snapshots)
      for (int row : {21, 22})
        if (TextAt(shown, row, 26, 26) == "Press any key to continue.")
          return Centred(shown, 19);
    return "";
  }
};

TEST_F(PostingTest, ChargeRaisesPeriodChargesByItsTotalAndMovesToThePeriodFile) {
  AccountValues account = Owing("A100", 30, 20, 10, 40, 5);
  // A field that posting has no business with, set so that the test notices if rewriting the
  // account loses it.
  account.address_1 = "1 Main Street";
  AddAccount(account);
  // Three amounts make up the charge: 100.00 + 5.00 + 2.50 = 107.50, which must reach the account
  // as one sum and the period file as three separate fields.
  TransactionValues charge = Pending("A100", "C", 100.00);
  charge.tax_amount = 5.00;
  charge.other_amount = 2.50;
  charge.date = "12-03-26";
  charge.reference = "INV7";
  charge.description = "Nails and screws";
  charge.tax_code = "05";
  AddTransaction(charge);
  AddTransaction(Pending("A100", "P", 60));

  Run(kCharges);

  const std::vector<AccountValues> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].period_charges, 40 + 107.50);
  // A charge counts in the current period only, so the three aged balances and the payments must
  // be as they were.
  EXPECT_EQ(accounts[0].balance_90, 30);
  EXPECT_EQ(accounts[0].balance_60, 20);
  EXPECT_EQ(accounts[0].balance_30, 10);
  EXPECT_EQ(accounts[0].period_payments, 5);
  EXPECT_EQ(Trimmed(accounts[0].address_1), "1 Main Street");

  const std::vector<PeriodValues> periods = PeriodRecords();
  ASSERT_EQ(periods.size(), 1u);
  const PeriodValues& posted = periods[0];
  EXPECT_EQ(Trimmed(posted.account_no), "A100");
  EXPECT_EQ(posted.date, "12-03-26");
  EXPECT_EQ(Trimmed(posted.reference), "INV7");
  EXPECT_EQ(Trimmed(posted.description), "Nails and screws");
  EXPECT_EQ(posted.amount, 100.00);
  EXPECT_EQ(posted.tax_amount, 5.00);
  EXPECT_EQ(posted.other_amount, 2.50);
  EXPECT_EQ(posted.type, "C");
  EXPECT_EQ(posted.tax_code, "05");

  const std::vector<TransactionValues> pending = Transactions();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].type, "P");  // the payment waits for Process Payments
  EXPECT_TRUE(BoxShown(kCharges));
  // Reads the live screen and not a snapshot, to show that the box is still there after the run
  // has returned.
  EXPECT_EQ(screen().At(11, 13).ch, 201);  // the box stays until the menu comes back
  EXPECT_EQ(screen().At(11, 13).attr, 95);
  // The wording follows the count: "1 CHARGE" here, but "0 CHARGES" and "6 CHARGES" in the tests
  // below.
  EXPECT_EQ(TotalShown(), "POSTED 1 CHARGE  TOTAL 107.50");
}

TEST_F(PostingTest, PaymentIsTakenOffTheOldestMoneyAndItsPeriodCopyHoldsTheWholeAmount) {
  AddAccount(Owing("A100", 100, 30, 40, 7, 10));
  TransactionValues payment = Pending("A100", "P", 150);
  payment.reference = "CHK12";
  AddTransaction(payment);
  AddTransaction(Pending("A100", "C", 25));

  Run(kPayments);

  const std::vector<AccountValues> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].balance_90, 0);
  EXPECT_EQ(accounts[0].balance_60, 0);
  EXPECT_EQ(accounts[0].balance_30, 20);
  // The 10 already paid this period plus the whole 150, however the payment was split over the
  // buckets.
  EXPECT_EQ(accounts[0].period_payments, 160);
  EXPECT_EQ(accounts[0].period_charges, 7);
  const std::vector<PeriodValues> periods = PeriodRecords();
  ASSERT_EQ(periods.size(), 1u);
  EXPECT_EQ(periods[0].type, "P");
  EXPECT_EQ(periods[0].amount, 150);
  EXPECT_EQ(Trimmed(periods[0].reference), "CHK12");
  const std::vector<TransactionValues> pending = Transactions();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].type, "C");
  EXPECT_TRUE(BoxShown(kPayments));
  EXPECT_EQ(TotalShown(), "POSTED 1 PAYMENT  TOTAL 150.00");
}

// Sums of cents are stored as the cents they are, not as their binary sums a hair off them.
TEST_F(PostingTest, PostedSumsAreStoredAsTheCentsTheyAre) {
  // The 150 paid on A100 clears 100.00 and 12.30, and the 37.70 left turns 3.99 into -33.71. On
  // B200 the 0.30 is used up exactly by 0.10 and 0.20, so all three buckets must end at a true 0.
  AddAccount(Owing("A100", 100.00, 12.30, 3.99, 0.10, 0.10));
  AddAccount(Owing("B200", 0.10, 0.20, 0, 0, 0));
  AddTransaction(Pending("A100", "C", 0.20));
  AddTransaction(Pending("A100", "P", 150));
  AddTransaction(Pending("B200", "P", 0.30));

  Run(kCharges);
  Run(kPayments);

  const std::vector<AccountValues> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 2u);
  EXPECT_EQ(accounts[0].period_charges, 0.30);   // 0.10 + 0.20 in binary is 0.30000000000000004
  EXPECT_EQ(accounts[0].balance_30, -33.71);
  EXPECT_EQ(accounts[0].period_payments, 150.10);
  EXPECT_EQ(accounts[1].balance_90, 0);
  EXPECT_EQ(accounts[1].balance_60, 0);          // 0.30 - 0.10 - 0.20 was 2.7755575615628914e-17
  EXPECT_EQ(accounts[1].balance_30, 0);
}

// Several records per account, runs of the other kind between them and an account that does
// not exist: the walk goes on after each delete and handles every record of its kind once.
TEST_F(PostingTest, EveryPendingRecordOfItsKindIsPostedOnceWhateverLiesAround) {
  for (const PostingRun& run : kBothRuns) {
    SCOPED_TRACE(run.name);
    AddAccount(Owing("A", 0, 0, 1000));
    AddAccount(Owing("B", 0, 0, 1000));
    AddAccount(Owing("C", 0, 0, 1000));
    const std::string other = run.other_type;
    const std::string mine = run.type;
    // The amounts to be posted are different powers of two, so a sum shows which records went into
    // it: 7 is 1 + 2 + 4, and a record skipped or posted twice gives another number. The 1000s
    // belong to the other kind and would stand out at once.
    AddTransaction(Pending("A", mine, 1));
    AddTransaction(Pending("A", other, 1000));
    AddTransaction(Pending("A", mine, 2));
    AddTransaction(Pending("A", mine, 4));
    AddTransaction(Pending("B", other, 1000));
    AddTransaction(Pending("B", other, 1000));
    AddTransaction(Pending("B", mine, 8));
    // B0 sorts between B and C, so the walk meets the missing account in the middle and has to
    // carry on to C.
    AddTransaction(Pending("B0", mine, 32));  // no such account
    AddTransaction(Pending("C", mine, 16));
    AddTransaction(Pending("C", other, 1000));

    Run(run);

    const std::vector<AccountValues> accounts = Accounts();
    ASSERT_EQ(accounts.size(), 3u);
    const bool charges = mine == "C";
    const double posted[] = {7, 8, 16};
    for (int i = 0; i < 3; ++i) {
      const AccountValues& a = accounts[i];
      EXPECT_EQ(charges ? a.period_charges : a.period_payments, posted[i]);
      // Payments also come off the 30-day balance, the only bucket with money in it: for A that is
      // 1000 - 7 = 993. Charges leave it at 1000.
      EXPECT_EQ(a.balance_30, charges ? 1000 : 1000 - posted[i]);
    }
    std::string period_order;
    for (const PeriodValues& p : PeriodRecords()) {
      EXPECT_EQ(p.type, mine);
      period_order +=
          Trimmed(p.account_no) + ":" + std::to_string(static_cast<int>(p.amount)) + " ";
    }
    // The order is by account and, within an account, the order in which the records were added.
    EXPECT_EQ(period_order, "A:1 A:2 A:4 B:8 B0:32 C:16 ");
    const std::vector<TransactionValues> pending = Transactions();
    ASSERT_EQ(pending.size(), 4u);
    for (const TransactionValues& t : pending) EXPECT_EQ(t.type, other);
    // 63 is 1 + 2 + 4 + 8 + 16 + 32, so the total and the count include the record without an
    // account.
    EXPECT_EQ(TotalShown(), charges ? "POSTED 6 CHARGES  TOTAL 63.00" : "POSTED 6 PAYMENTS  TOTAL 63.00");
    Empty();
  }
}

TEST_F(PostingTest, OnlyRecordsOfTheOtherKindPendingShowsTheBoxAndChangesNothing) {
  for (const PostingRun& run : kBothRuns) {
    SCOPED_TRACE(run.name);
    // The run's type is part of the account number, giving XC and XP.
    AddAccount(Owing(std::string("X") + run.type, 100, 30, 40, 5, 5));
    AddTransaction(Pending(std::string("X") + run.type, run.other_type, 10));
    AddTransaction(Pending("NOSUCH", run.other_type, 20));
    const std::string before = Files();
    // Nothing gets posted, yet the run still ends in the total box and needs its key.
    Run(run);
    EXPECT_TRUE(BoxShown(run));
    EXPECT_EQ(Files(), before);
    Empty();
  }
}

TEST_F(PostingTest, AnEmptyTransactionFileShowsNoBoxAndChangesNothing) {
  // Added once for both runs and never emptied, since neither run may change anything.
  AddAccount(Owing("A100", 100, 30, 40));
  for (const PostingRun& run : kBothRuns) {
    SCOPED_TRACE(run.name);
    const std::string before = Files();
    Run(run);
    EXPECT_FALSE(BoxShown(run));
    EXPECT_EQ(TotalShown(), std::string(run.type) == "C" ? "POSTED 0 CHARGES  TOTAL 0.00"
                                                         : "POSTED 0 PAYMENTS  TOTAL 0.00");
    // A row of a fresh Screen serves as the blank row to compare with. Row 11 is where the top
    // border of the processing box would be.
    EXPECT_EQ(screen().RowText(11), Screen{}.RowText(11));  // above the total, cleared
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(PostingTest, ARecordWhoseAccountIsMissingStillMovesToThePeriodFile) {
  for (const PostingRun& run : kBothRuns) {
    SCOPED_TRACE(run.name);
    AddAccount(Owing(std::string("HAS") + run.type, 100, 30, 40));
    AddTransaction(Pending(std::string("GONE") + run.type, run.type, 75));
    const std::vector<AccountValues> accounts_before = Accounts();
    // The period file is counted before the run, so the test asks for exactly one record more.
    const std::size_t periods_before = PeriodRecords().size();
    Run(run);
    const std::vector<PeriodValues> periods = PeriodRecords();
    ASSERT_EQ(periods.size(), periods_before + 1);
    bool found = false;
    for (const PeriodValues& p : periods)
      found |= Trimmed(p.account_no) == std::string("GONE") + run.type && p.amount == 75;
    EXPECT_TRUE(found);
    EXPECT_TRUE(Transactions().empty());
    // Read from the live screen: the total box stays up after its key, and its row 20 reports the
    // records that matched no account, with their sum.
    EXPECT_EQ(Centred(screen(), 20), "1 FOR NO ACCOUNT ON FILE (75.00)");
    const std::vector<AccountValues> accounts = Accounts();
    ASSERT_EQ(accounts.size(), accounts_before.size());
    for (std::size_t i = 0; i < accounts.size(); ++i) {
      EXPECT_EQ(accounts[i].balance_90, accounts_before[i].balance_90);
      EXPECT_EQ(accounts[i].balance_30, accounts_before[i].balance_30);
      EXPECT_EQ(accounts[i].period_charges, accounts_before[i].period_charges);
      EXPECT_EQ(accounts[i].period_payments, accounts_before[i].period_payments);
    }
    Empty();
  }
}

TEST_F(PostingTest, WhileTheReportIsNotPrintedOnlyYesGoesOn) {
  struct Reply {
    const char* keys;
    bool posts;
  };
  // Anything but a yes in either case stops the run: a plain Enter takes the default "N", and "X"
  // counts as a no.
  const Reply replies[] = {{"N{Enter}", false}, {"{Enter}", false}, {"X{Enter}", false},
                           {"{Esc}", false},    {"y{Enter}", true}, {"Y{Enter}", true}};
  for (const PostingRun& run : kBothRuns) {
    for (const Reply& reply : replies) {
      SCOPED_TRACE(std::string(run.name) + " " + reply.keys);
      AddAccount(Owing("A100", 100, 30, 40));
      AddTransaction(Pending("A100", run.type, 10));
      status_flags.*run.flag = "N";
      // Must come before Files() is taken, because that text includes the status file and would
      // otherwise differ for a reason unrelated to the run.
      WriteStatusFile();
      const std::string before = Files();

      Run(run, reply.keys, reply.posts);

      const Screen* asked = ShownWith(13, 15, kGuardQuestion);
      ASSERT_NE(asked, nullptr);
      EXPECT_EQ(TextAt(*asked, 13, 65, 1), "N");  // the default shown in the answer cell
      EXPECT_EQ(BoxShown(run), reply.posts);
      if (reply.posts) {
        EXPECT_TRUE(Transactions().empty());
        // Exactly one, because Empty has removed the records of the earlier replies.
        EXPECT_EQ(PeriodRecords().size(), 1u);
        EXPECT_EQ(status_flags.*run.flag, "N");  // posting leaves the flag alone
      } else {
        EXPECT_EQ(Files(), before);
      }
      Empty();
    }
  }
}

TEST_F(PostingTest, APrintedReportOrAnyFlagButNPostsWithoutAQuestion) {
  // Only a capital "N" brings up the question, so a lower-case "n" and a blank post straight away.
  // A100 has no account here, which does not hold up the posting.
  for (const char* flag : {"Y", "n", " "}) {
    SCOPED_TRACE(flag);
    status_flags.charges_report_printed = flag;
    AddTransaction(Pending("A100", "C", 10));
    Run(kCharges);  // no keys: a question would end the script
    EXPECT_EQ(ShownWith(13, 15, kGuardQuestion), nullptr);
    EXPECT_TRUE(Transactions().empty());
  }
}

// A posting that would make an amount of an account more than the amount fields show stops the
// run with nothing posted, naming the account, so every record stays one a dump loads back.
TEST_F(PostingTest, AnAccountAmountTooLargeForTheFieldsPostsNothing) {
  struct TooLarge {
    const char* what;
    // A reference to one of the file's constants, which outlive the table.
    const PostingRun& run;
    double b30, period_charges, period_payments, amount;
  };
  // The first two cases would raise a period total to 100000000.00. In the third nothing is owed
  // at 90 or 60 days, so the payment would push the 30-day credit from -99999999.50 to
  // -100000000.50.
  const TooLarge cases[] = {
      {"period charges", kCharges, 0, 99999999.00, 0, 1.00},
      {"period payments", kPayments, 0, 0, 99999999.00, 1.00},
      {"a 30-day credit", kPayments, -99999999.50, 0, 0, 1.00},
  };
  for (const TooLarge& c : cases) {
    SCOPED_TRACE(c.what);
    status_flags.*c.run.flag = "Y";
    WriteStatusFile();
    // A100 could be posted without trouble and comes before B200, so a run that wrote as it went
    // would already have changed the files when it reached the account that does not fit.
    AddAccount(Owing("A100", 0, 0, 50));
    AddAccount(Owing("B200", 0, 0, c.b30, c.period_charges, c.period_payments));
    AddTransaction(Pending("A100", c.run.type, 10));
    AddTransaction(Pending("B200", c.run.type, c.amount));
    const std::string before = Files();
    // The blank is the script itself and posts is false, so Run adds no second key; one would be
    // left over, as no total box follows.
    Run(c.run, " ", false);  // the key for the box that says why
    EXPECT_NE(ShownWith(18, 25, "AMOUNTS TOO LARGE FOR ACCOUNT B200"), nullptr);
    EXPECT_NE(ShownWith(19, 25, "NOTHING WAS POSTED."), nullptr);
    EXPECT_EQ(Files(), before);
    Empty();
  }
}

}  // namespace
}  // namespace mxv::test
