#include "processing/interest_charges.h"

#include <cmath>
#include <string>

#include "forms/field_checks.h"
#include "forms/field_format.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/written_amount.h"
#include "processing/amount_limit.h"
#include "processing/entry_helpers.h"
#include "processing/new_transaction.h"
#include "processing/progress_box.h"
#include "processing/record_batch.h"
#include "processing/run_stopped_box.h"
#include "processing/run_total_box.h"
#include "processing/report_printed_flag.h"
#include "processing/short_date.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "ui/grouped_number.h"
#include "ui/input_field.h"
#include "ui/number_text.h"
#include "ui/prompt_keys.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr int kBoxAttr = TextAttr(15, 6);
// Above this annual rate the operator is warned and asked again.
constexpr double kWarningAnnualRate = 0.18;
// A monthly rate is a fraction from none to all of the overdue amount.
constexpr double kLargestRate = 1;
constexpr int kDateLength = 10;  // MM-DD-YYYY; stored as MM-DD-YY
// The box's rows from column 23 to its right border.
constexpr int kRowWidth = 47;

bool IsValidRate(double rate) { return rate >= 0 && rate <= kLargestRate; }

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

// Shows a refusal on the box's row and sounds the short tone; the question is then asked again.
void Refuse(int row, const std::string& text) {
  SoundShortTone();
  Show(row, 23, text);
}

// The monthly rate typed over the stored one, from 0 to 1; false on Esc.
bool AskRate(double& rate) {
  Show(12, 23, "Monthly percentage rate to be applied:         ");
  Show(13, 23, "           ESC = CANCEL");
  const PromptPurpose purpose("The monthly rate as a fraction: .015 is 1.5% a month.");
  // A stored rate outside the range is not offered again.
  const double offered = IsValidRate(status_flags.interest_rate) ? status_flags.interest_rate : 0.01;
  for (;;) {
    const std::string reply = InputField(NumberToText(offered), 12, 62, 5, kInputUpper);
    if (reply == "!") return false;
    // Letters would read as a rate of 0, stored and charged to every account.
    rate = TextToNumber(reply);
    if (IsNumberText(reply) && IsValidRate(rate)) return true;
    Refuse(13, " RATE MUST BE A NUMBER FROM 0 TO 1");
  }
}

// For a rate above the warning: the tone, the annual rate and a second question.
bool ConfirmHighRate(double rate) {
  const double annual = 12 * rate;
  if (!(annual > kWarningAnnualRate)) return true;
  platform().speaker->Tone(1300, 0.75);
  // The whole row: a refusal shown there before is longer than "ESC = CANCEL".
  Show(13, 23, std::string(kRowWidth, ' '));
  // As the typed rate makes it: 12 x .07 is 84 %, not its binary 84.00000000000001.
  Show(14, 23, "ANNUAL PERCENTAGE RATE IS " + NumberToText(AsWritten(100 * annual)) + " %");
  Show(15, 23, "     Create interest charges anyway?  Y/N ");
  return InputField("", 15, 66, 1, kInputUpper) == "Y";
}

// The date the charges carry, a real date typed MM-DD-YY or MM-DD-YYYY and kept as MM-DD-YY;
// false on Esc.
bool AskDate(std::string& date) {
  Show(17, 29, "     Date to enter:  ");
  Show(18, 29, "      ESC = CANCEL");
  const PromptPurpose purpose("The date the interest charges carry, MM-DD-YY.");
  for (;;) {
    date = InputField(ShortDate(today), 17, 49, kDateLength, kInputFree);
    if (date == "!") return false;
    const std::string refusal = CheckCalendarDate(date);
    if (refusal.empty()) {
      date = ShortDate(date);
      return true;
    }
    Refuse(19, refusal.substr(0, 47));
  }
}

// The interest on an overdue amount, to the nearest cent, a half cent to the even cent.
double InterestOf(double rate, double overdue) {
  return std::nearbyint(AsWritten(100 * (rate * overdue))) / 100;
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
// batch: the run creates all of its charges or none. An interest that no amount field can hold
// stops the run with nothing created; the answer is then that account's number, else "" with
// what the run created, and for how much, in done.
std::string CreateCharges(double rate, const std::string& date, RunTotal& done) {
  long long created = 0;
  double total = 0;
  const auto summarise = [&] {
    done = {{"CREATED " + CountOf(created, "INTEREST CHARGE") + "  TOTAL " + GroupedAmount(total)}};
  };
  RecordBatch batch;
  if (!batch.Started()) return "";  // another program's run holds the books: said so, nothing made
  AccountCall(kOpGetFirst);
  if (record_status != 0) {
    batch.Commit();
    summarise();
    return "";
  }
  ShowProgressBox(17, 23, 5, 50, 19, 26, "CREATING INTEREST CHARGES...");
  while (record_status == 0) {
    UnpackAccount();
    const AccountValues& account = account_file.unpacked;
    if (account.interest_flag != "N") {
      // This period's own charges are not overdue; 0.70 + 0.20 + 0.10 is 1.00 owed.
      const double overdue =
          AsWritten(account.balance_60 + account.balance_30 + account.balance_90);
      if (overdue >= 1) {
        const double interest = InterestOf(rate, overdue);
        if (!IsStorableAmount(interest)) return account.account_no;  // rolled back
        InsertInterestCharge(date, interest);
        ++created;
        total += interest;
      }
    }
    SetAccountKey(account.account_no);
    AccountCall(kOpGetNext);
  }
  // Before the commit, so that no stop in between leaves new charges behind a "Y".
  MarkReportNotPrinted(&StatusFlags::charges_report_printed);
  batch.Commit();
  summarise();
  screen().SetColours(7, 0);
  screen().Clear();
  return "";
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
  RunTotal done;
  const std::string too_large = CreateCharges(rate, date, done);
  if (!too_large.empty()) {
    ShowRunStopped("INTEREST TOO LARGE FOR ACCOUNT " + TrimRight(too_large),
                   "NO INTEREST CHARGES WERE CREATED.");
    return;
  }
  ShowRunTotal(done);
  screen().SetColours(7, 0);
  screen().Clear();
}

}  // namespace mxv
