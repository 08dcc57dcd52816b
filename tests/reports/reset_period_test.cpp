// The period close: its questions, the emptied period file and every account aged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "period_fixture.h"
#include "platform/screen.h"
#include "records/record_manager.h"
#include "reports/reset_period.h"
#include "shell/settings_files.h"

namespace mxv::test {
namespace {

constexpr const char* kReportQuestion = "Period report not printed!  Continue anyway? Y/N  ";
constexpr const char* kStatementsQuestion = "STATEMENTS NOT PRINTED!!!  Continue anyway?  Y/N  ";
constexpr const char* kClearQuestion = "This will clear the period data!  Continue?  Y/N  ";

// The field order matters: AmountsOf and the expected values fill the struct by position. The
// defaulted comparison is exact, with no tolerance for rounding.
struct Amounts {
  double period_charges, balance_30, balance_60, balance_90, period_payments;
  bool operator==(const Amounts&) const = default;
};

Amounts AmountsOf(const AccountValues& a) {
  return {a.period_charges, a.balance_30, a.balance_60, a.balance_90, a.period_payments};
}

// Every field but the five amounts.
std::vector<std::string> TextFields(const AccountValues& a) {
  return {a.account_no, a.name,     a.address_1,  a.address_2,    a.address_3,
          a.phone,      a.comments, a.tax_code,   a.label_flag,   a.interest_flag};
}

// Adds to the period files fixture a ready-made period, the two printed flags and a way to read
// back which questions were shown. Tests queue all their keys first, then call ResetPeriod once
// per close.
class ResetPeriodTest : public PeriodFilesTest {
 protected:
  // The close's example account, a credit, an account with every other field filled in, and
  // period records (one of an account the file does not hold); one charge is still pending.
  void AddPeriod() {
    // The three numbers are the 30, 60 and 90 day balances, so A100 starts with 60, 10 and 5.
    AccountValues example = NamedAccount("A100", "Alder Supply Co", 60, 10, 5);
    example.period_charges = 25;
    example.period_payments = 40;
    AddAccount(example);
    AddAccount(NamedAccount("B200", "Birch & Sons", -20));
    AccountValues full = NamedAccount("C300", "Cedar Works", 1.5, 2.25, 3);
    full.address_1 = "PO Box 33";
    full.address_2 = "Springfield IL 62703";
    full.address_3 = "USA";
    full.phone = "555-0103";
    full.comments = "Net 30";
    full.tax_code = "07";
    full.label_flag = "N";
    full.period_charges = 4;
    AddAccount(full);
    // The charge of 20 plus 5 tax matches the 25 of period charges set on A100 above.
    AddPeriodRecord(PostedCharge("A100", "12-01-26", "INV1001", "Hardware", 20, 5));
    AddPeriodRecord(PostedPayment("A100", "12-05-26", "CHK 552", "Payment", 40));
    AddPeriodRecord(PostedCharge("C300", "12-09-26", "INV1003", "Paint", 4, 0));
    // No account Z999 exists. The record must not stop the close, and it still counts among the
    // records cleared.
    AddPeriodRecord(PostedCharge("Z999", "12-09-26", "INV1004", "Closed account", 9, 0));
    TransactionValues pending;
    pending.account_no = "A100";
    pending.name = "Alder Supply Co";
    pending.date = "12-20-26";
    pending.reference = "INV1005";
    pending.description = "Not yet posted";
    pending.type = "C";
    pending.amount = 12;
    pending.tax_code = "01";
    AddTransaction(pending);
  }
  // Sets the flags in memory and writes them to the status file, so that both agree before the
  // close. The other flags keep their values.
  void SetFlags(const std::string& period_report, const std::string& statements) {
    status_flags.period_report_printed = period_report;
    status_flags.statements_printed = statements;
    WriteStatusFile();
  }
  // The questions shown at the waits for a key, in order, each once.
  std::vector<std::string> QuestionsAsked() const {
    // One question can appear in several snapshots, since typing Y and pressing Enter are separate
    // waits. A question equal to the last one collected is therefore skipped, which drops repeats
    // in a row but would still show a question asked again later.
    std::vector<std::string> asked;
    for (const Screen& shown : headless_.display.snapshots) {
      for (const char* q : {kReportQuestion, kStatementsQuestion, kClearQuestion}) {
        if (shown.RowText(13).find(q) == std::string::npos) continue;
        if (asked.empty() || asked.back() != q) asked.push_back(q);
      }
    }
    return asked;
  }
};

TEST_F(ResetPeriodTest, EveryAccountAgesAndThePeriodFileEmpties) {
  AddPeriod();
  // This flag is the first in the status file and must survive the close, unlike the two set
  // below.
  status_flags.charges_report_printed = "Y";
  SetFlags("Y", "Y");
  std::vector<AccountValues> before = Accounts();
  std::vector<TransactionValues> pending_before = Transactions();
  headless_.keyboard.Add("Y{Enter} ");  // the last key closes the total box
  ResetPeriod();

  std::vector<AccountValues> after = Accounts();
  ASSERT_EQ(after.size(), 3u);
  // The 25 of charges moves to 30 days, the old 60 moves to 60 days, and 10 + 5 gather as 15 at 90
  // days. The payments of 40 go to 0 without being taken from any balance.
  EXPECT_EQ(AmountsOf(after[0]), (Amounts{0, 25, 60, 15, 0}));
  EXPECT_EQ(AmountsOf(after[1]), (Amounts{0, 0, -20, 0, 0}));  // a credit moves on unchanged
  EXPECT_EQ(AmountsOf(after[2]), (Amounts{0, 4, 1.5, 5.25, 0}));
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(after[i].account_no);
    EXPECT_EQ(TextFields(after[i]), TextFields(before[i]));  // written back unchanged
    const AccountValues& b = before[i];
    // Ageing only moves money: for A100 both sides come to 100. The amounts used here are exact in
    // binary, so the sums can be compared without a tolerance.
    EXPECT_EQ(after[i].balance_30 + after[i].balance_60 + after[i].balance_90,
              b.period_charges + b.balance_30 + b.balance_60 + b.balance_90);
  }
  EXPECT_TRUE(PeriodRecords().empty());
  // The pending charge belongs to no closed period yet and must stay in its own file.
  ASSERT_EQ(Transactions().size(), 1u);
  EXPECT_EQ(Transactions()[0].reference, pending_before[0].reference);
  // The next period's report and statements are still to print.
  EXPECT_EQ(StatusFileText(), "\"Y\",\"N\",\"N\",\"N\",.01\r\n");
  EXPECT_EQ(QuestionsAsked(), std::vector<std::string>{kClearQuestion});
  EXPECT_NE(screen().RowText(13).find("             CLOSING PERIOD TO DATE...             "),
            std::string::npos);
  EXPECT_NE(screen().RowText(19).find(" CLOSED PERIOD: 3 ACCOUNTS AGED "), std::string::npos);
  // Four counts the record of the unknown account Z999 too.
  EXPECT_NE(screen().RowText(20).find(" 4 PERIOD RECORDS CLEARED "), std::string::npos);
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

TEST_F(ResetPeriodTest, TheAgedSumIsStoredAsTheCentsItIs) {
  AddAccount(NamedAccount("A100", "Alder Supply Co", 0, 0.10, 0.20));
  SetFlags("Y", "Y");
  headless_.keyboard.Add("Y{Enter} ");
  ResetPeriod();
  const std::vector<AccountValues> after = Accounts();
  ASSERT_EQ(after.size(), 1u);
  // The exact comparison is deliberate: a tolerance would also pass an unrounded sum.
  EXPECT_EQ(after[0].balance_90, 0.30);  // 0.10 + 0.20 in binary is 0.30000000000000004
}

TEST_F(ResetPeriodTest, OnlyTheQuestionsOfUnprintedWorkComeBeforeTheLastOne) {
  struct Case {
    const char* period_report;
    const char* statements;
    std::vector<std::string> asked;
  };
  const std::vector<Case> cases = {
      {"N", "N", {kReportQuestion, kStatementsQuestion, kClearQuestion}},
      {"N", "Y", {kReportQuestion, kClearQuestion}},
      {"Y", "N", {kStatementsQuestion, kClearQuestion}},
      {"Y", "Y", {kClearQuestion}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.period_report) + c.statements);
    AccountValues a = NamedAccount("A100", "Alder Supply Co");  // again after each close
    a.period_charges = 10;
    AddAccount(a);
    SetFlags(c.period_report, c.statements);
    headless_.display.snapshots.clear();
    // One yes for each expected question. An extra question would take the blank meant for the
    // total box, and a missing one would leave keys unread, which the Remaining check reports.
    for (std::size_t i = 0; i < c.asked.size(); ++i) headless_.keyboard.Add("y{Enter}");
    headless_.keyboard.Add(" ");  // closes the total box
    ResetPeriod();  // a lower-case y is upper-cased, so it answers yes
    EXPECT_EQ(QuestionsAsked(), c.asked);
    // The 10 of charges reaching 30 days shows that the close ran, and not only that the questions
    // were asked.
    EXPECT_EQ(Accounts()[0].balance_30, 10);
    EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
    // The read makes A100 the current record, which the delete then removes, so that the next case
    // starts from an empty account file.
    AccountCall(kOpGetFirst);
    AccountCall(kOpDelete);  // the file holds only A100
  }
}

TEST_F(ResetPeriodTest, AnyReplyButYChangesNothing) {
  AddPeriod();
  SetFlags("N", "N");
  std::vector<AccountValues> accounts = Accounts();
  std::size_t period_records = PeriodRecords().size();
  std::string status = StatusFileText();
  // The question number is also the count of yes replies given before the refusal, so each of the
  // three questions is refused in turn. The files are filled once for all twelve runs, because a
  // refused close must leave them as they were.
  for (int question = 0; question < 3; ++question) {
    for (const char* reply : {"N{Enter}", "{Enter}", "X{Enter}", "{Esc}"}) {
      SCOPED_TRACE(std::to_string(question) + reply);
      for (int i = 0; i < question; ++i) headless_.keyboard.Add("Y{Enter}");
      headless_.keyboard.Add(reply);
      ResetPeriod();
      EXPECT_EQ(headless_.keyboard.Remaining(), 0u);  // no further question
      std::vector<AccountValues> now = Accounts();
      // Stops on a differing count, since the loop below indexes both lists by the same position.
      ASSERT_EQ(now.size(), accounts.size());
      for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(AmountsOf(now[i]), AmountsOf(accounts[i]));
      EXPECT_EQ(PeriodRecords().size(), period_records);
      EXPECT_EQ(StatusFileText(), status);
    }
  }
}

TEST_F(ResetPeriodTest, EmptyFilesCloseToEmptyFiles) {
  SetFlags("Y", "Y");
  headless_.keyboard.Add("Y{Enter} ");
  ResetPeriod();
  EXPECT_NE(screen().RowText(19).find(" CLOSED PERIOD: 0 ACCOUNTS AGED "), std::string::npos);
  EXPECT_TRUE(Accounts().empty());
  EXPECT_TRUE(PeriodRecords().empty());
  // Both printed flags return to N even when there was nothing to age or clear.
  EXPECT_EQ(StatusFileText(), "\"N\",\"N\",\"N\",\"N\",.01\r\n");
}

}  // namespace
}  // namespace mxv::test
