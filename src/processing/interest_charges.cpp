#include "processing/interest_charges.h"

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "platform/screen.h"
#include "processing/new_transaction.h"
#include "processing/progress_box.h"
#include "processing/record_batch.h"
#include "processing/report_printed_flag.h"
#include "processing/short_date.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "ui/input_field.h"
#include "ui/number_text.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr int kBoxAttr = TextAttr(15, 6);
// Above this annual rate the operator is warned and asked again.
constexpr double kWarningAnnualRate = 0.18;

void Show(int row, int col, const std::string& text) { screen().PutText(row, col, text, kBoxAttr); }

bool AskContinue() {
  DrawBox(3, 21, 21, 50, kBoxAttr, kBoxAttr, 2, TextAttr(7, 0), 3, 0);
  Show(5, 37, "INTEREST CHARGES");
  Show(7, 23, "     This option will create late charges for");
  Show(8, 23, "all accounts with balances of thirty days and");
  Show(9, 23, "over with  Y  in their interest fields.  ");
  Show(11, 23, "Do you wish to continue?  Y/N  ");
  return InputField("", 11, 55, 1, kInputUpper) == "Y";
}

// The monthly rate typed over the stored one; false on Esc.
bool AskRate(double& rate) {
  Show(12, 23, "Monthly percentage rate to be applied:         ");
  Show(13, 23, "           ESC = CANCEL");
  const std::string reply =
      InputField(NumberToText(status_flags.interest_rate), 12, 62, 5, kInputUpper);
  if (reply == "!") return false;
  rate = TextToNumber(reply);
  return true;
}

// For a rate above the warning: the tone, the annual rate and a second question.
bool ConfirmHighRate(double rate) {
  const double annual = 12 * rate;
  if (!(annual > kWarningAnnualRate)) return true;
  platform().speaker->Tone(1300, 0.75);
  Show(13, 23, std::string(24, ' '));
  Show(14, 23, "ANNUAL PERCENTAGE RATE IS " + NumberToText(100 * annual) + " %");
  Show(15, 23, "     Create interest charges anyway?  Y/N ");
  return InputField("", 15, 66, 1, kInputUpper) == "Y";
}

// The date the charges carry, as typed; false on Esc.
bool AskDate(std::string& date) {
  Show(17, 29, "     Date to enter:  ");
  Show(18, 29, "      ESC = CANCEL");
  date = InputField(ShortDate(today), 17, 49, 8, kInputFree);
  return date != "!";
}

// The interest on an overdue amount, to the nearest cent, a half cent to the even cent.
double InterestOf(double rate, double overdue) {
  const double interest = rate * overdue;
  return std::nearbyint(100 * interest) / 100;
}

// Inserts the pending interest charge of the account just unpacked.
void InsertInterestCharge(const std::string& date, double interest) {
  const AccountValues& account = account_file.unpacked;
  TransactionValues& charge = transaction_file.unpacked;
  charge = TransactionValues{};
  charge.account_no = account.account_no;
  charge.name = account.name;
  charge.tax_code = account.tax_code;
  charge.date = date;
  charge.description = "Interest";
  charge.other_amount = interest;
  charge.type = "C";
  InsertNewTransaction();
}

// One interest charge per account with the interest mark and at least 1.00 overdue, as one
// batch: the run creates all of its charges or none.
void CreateCharges(double rate, const std::string& date) {
  RecordBatch batch;
  AccountCall(kOpGetFirst);
  if (record_status != 0) {
    batch.Commit();
    return;
  }
  ShowProgressBox(17, 23, 5, 50, 19, 26, "CREATING INTEREST CHARGES...");
  while (record_status == 0) {
    UnpackAccount();
    const AccountValues& account = account_file.unpacked;
    if (account.interest_flag != "N") {
      // This period's own charges are not overdue.
      const double overdue = account.balance_60 + account.balance_30 + account.balance_90;
      if (overdue >= 1) InsertInterestCharge(date, InterestOf(rate, overdue));
    }
    SetAccountKey(account.account_no);
    AccountCall(kOpGetNext);
  }
  // Before the commit, so that no stop in between leaves new charges behind a "Y".
  MarkReportNotPrinted(status_flags.charges_report_printed);
  batch.Commit();
  screen().SetColours(7, 0);
  screen().Clear();
}

}  // namespace

void CreateInterestCharges() {
  double rate = 0;
  if (!AskContinue() || !AskRate(rate) || !ConfirmHighRate(rate)) return;
  // Kept for next time at once, even when the date is then cancelled.
  if (rate != status_flags.interest_rate) {
    status_flags.interest_rate = rate;
    WriteStatusFile();
  }
  std::string date;
  if (!AskDate(date)) return;
  CreateCharges(rate, date);
}

}  // namespace mxv
