#include "reports/statements.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/account_file.h"
#include "records/period_file.h"
#include "reports/account_activity.h"
#include "reports/letterhead.h"
#include "reports/print_screens.h"
#include "reports/print_template.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_questions.h"
#include "shell/settings_files.h"

namespace mxv {

namespace {

// A statement page breaks once its transactions pass this line.
constexpr int kPageBreakAfter = 60;
// The body of a page ends here; the rule, the footer and two empty lines follow.
constexpr int kPageBodyEnd = 62;
// Company line 5 is not centred: it always stands after this many blanks.
constexpr int kLine5Indent = 33;

constexpr std::string_view kStatementTitle = "                                 - STATEMENT -";
constexpr std::string_view kNameAndNumberLine =
    "            \\                                 \\                \\           \\";
constexpr std::string_view kAddressLine = "            \\                                 \\";
constexpr std::string_view kPreviousBalanceLine =
    "                                            Previous Balance: #######,###.##";
constexpr std::string_view kColumns =
    "  Date      Reference  Description                                    Amount";
constexpr std::string_view kAmountToPayLine =
    "                       Please Pay This Amount                 #######,###.##";

// The letterhead of this run: company lines 1 to 6 and the footer (line 7), each after its
// leading blanks, worked out once per run.
struct Letterhead {
  bool on = false;  // company line 3 is not empty
  std::array<std::string, 6> lines;
  std::string footer;
};

Letterhead letterhead;

void WorkOutLetterhead() {
  const auto& company = company_lines.lines;
  letterhead.on = !company[3].empty();
  for (int i = 1; i <= 6; ++i) {
    const int indent = i == 5 ? kLine5Indent : LetterheadIndent(company[i]);
    letterhead.lines[i - 1] = std::string(indent, ' ') + company[i];
  }
  letterhead.footer = std::string(FooterIndent(company[7]), ' ') + company[7];
}

// The 21 lines at the top of every statement page: letterhead (or 12 empty lines), the
// customer's name, number and address, the print date and the previous balance.
void PrintStatementHead(const AccountValues& account, double previous_balance) {
  if (letterhead.on) {
    PrintText(kTopOfPageLine);
    PrintText(kStatementTitle);
    PrintText("");
    for (const std::string& line : letterhead.lines) PrintText(line);
  } else {
    for (int i = 0; i < 9; ++i) PrintText("");
  }
  for (int i = 0; i < 3; ++i) PrintText("");
  PrintTemplate(kNameAndNumberLine, {account.name, account.account_no});
  PrintTemplate(kAddressLine, {account.address_1});
  PrintTemplate(kAddressLine, {account.address_2});
  PrintTemplate(kNameAndNumberLine, {account.address_3, print_date});
  PrintText("");
  PrintTemplate(kPreviousBalanceLine, {previous_balance});
  PrintText(kRule);
  PrintText(kColumns);
  PrintText(kRule);
}

// Ends a statement page at line 66: empty lines to line 62, the rule, the footer and two empty
// lines; the next page starts at its first line.
void EndStatementPage() {
  while (line_count < kPageBodyEnd) PrintText("");
  PrintText(kRule);
  PrintText(letterhead.footer);
  PrintText("");
  PrintText("");
  FeedToPageEnd();  // prints nothing on a full page; starts the count of the next
}

// Balance brought forward and this period's activity: what decides whether a statement is due.
double Activity(const AccountValues& a) {
  return a.balance_30 + a.period_charges + a.balance_60 + a.balance_90 + a.period_payments;
}

// One account's statement; false when a C after its transactions cancelled the run. Its
// records are read first, so that the printer learns the balance due where the statement starts.
bool PrintStatement(const AccountValues& account) {
  const double previous_balance = PreviousBalance(account);
  std::vector<PeriodValues> records;
  double balance = previous_balance;
  ForEachPeriodRecordOf(account.account_no, [&](const PeriodValues& record) {
    records.push_back(record);
    balance += SignedValue(record);
  });
  // The mailing's index gives the amount the statement asks for, rounded as it is printed.
  MarkStatementStart({account.account_no, account.name, RoundedAsPrinted(balance, 2)});
  PrintStatementHead(account, previous_balance);
  for (const PeriodValues& record : records) {
    PrintTemplate(kTransactionLine,
                  {record.date, record.reference, record.description, SignedValue(record)});
    if (line_count > kPageBreakAfter) {
      EndStatementPage();
      PrintStatementHead(account, previous_balance);
    }
  }
  if (CheckCancel()) {
    FeedToPageEnd();
    // On paper it stays as far as it printed; it is no statement to mail without its amount.
    MarkStatementCut();
    return false;
  }
  PrintText("");
  PrintTemplate(kAmountToPayLine, {balance});
  EndStatementPage();
  return true;
}

// The statements from the positioned account (record_status 0 when there is one) to the end
// of the file; false when cancelled.
bool PrintStatementPages() {
  WorkOutLetterhead();
  return ForEachAccountFromPosition([](const AccountValues& account) {
    if (!(minimum_amount <= Activity(account))) return true;  // no statement is due
    return PrintStatement(account);
  });
}

}  // namespace

void PrintStatements() {
  if (!PositionAtBeginningAccount()) return;
  // The questions and the ready screen touch no record file: the account file stays positioned.
  if (AskPrintDate() == "!" || AskMinimumAmount() == "!") return;
  if (WaitUntilReady("               Press  C  to Cancel.     ",
                     "               Press  ENTER  when ready.",
                     "               PRINTING STATEMENTS...   ") == ReadyReply::kCancelled)
    return;
  RunReportJob(PrintStatementPages, &StatusFlags::statements_printed, "statements");
}

}  // namespace mxv
