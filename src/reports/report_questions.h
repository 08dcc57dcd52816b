#pragma once
// The questions asked before a report, and the answers the reports print or start from.
#include <string>

namespace mxv {

// The date printed on the headings that ask for it; the last reply is kept for the run
// (empty until the first question, which then offers today's date).
extern std::string print_date;
// The account number the last beginning-account question was answered with.
extern std::string beginning_account;
// The last minimum-amount reply read as a number, less 0.001; until then the offered 0.99's.
extern double minimum_amount;
inline constexpr double kDefaultMinimumAmount = 0.989;

// Asks for the print date (13 characters, print_date offered); the reply, kept in print_date,
// or "!" on Esc, after which the next question offers today's date again.
std::string AskPrintDate();
// Asks for the account number to start from (12 characters, upper case); the reply, kept in
// beginning_account, or "!" on Esc.
std::string AskBeginningAccount(const std::string& default_account);
// Asks for the minimum amount to print (8 characters, "0.99" offered); the reply, or "!" on
// Esc. minimum_amount becomes the reply's value less 0.001, so an equal cent amount qualifies.
std::string AskMinimumAmount();

// The common start of the reports from a beginning account: false when the account file is
// empty or the question was escaped; otherwise the account file has been positioned with Get
// Greater or Equal on the reply (record_status 0 when an account is there).
bool PositionAtBeginningAccount();

}  // namespace mxv
