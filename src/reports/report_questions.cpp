#include "reports/report_questions.h"

#include "platform/screen.h"
#include "processing/customer_pick_list.h"
#include "processing/entry_helpers.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "shell/start_up.h"
#include "ui/input_field.h"
#include "ui/number_text.h"
#include "ui/prompt_keys.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

std::string print_date;
std::string beginning_account;
double minimum_amount = kDefaultMinimumAmount;

namespace {

constexpr int kBorderStyleDouble = 2;
constexpr int kShadowSolid = 3;

// A question box: double border, solid shadow, one colour for text and border.
void DrawQuestionBox(int row, int col, int height, int width, int attr) {
  DrawBox(row, col, height, width, attr, attr, kBorderStyleDouble, TextAttr(7, 0), kShadowSolid, 0);
}

// The box the print-date and minimum-amount questions share.
void DrawLowerQuestionBox() { DrawQuestionBox(11, 18, 5, 44, TextAttr(15, 5)); }

}  // namespace

std::string AskPrintDate() {
  DrawLowerQuestionBox();
  screen().PutText(14, 33, "ESC = Cancel", TextAttr(14, 5));
  if (print_date.empty() || print_date == "!") print_date = today;
  screen().PutText(13, 22, " Date to Print: ", TextAttr(15, 5));
  const PromptPurpose purpose("The date the report's headings show, as you want it printed.");
  print_date = InputField(print_date, 13, 39, 13, kInputFree);
  return print_date;
}

std::string AskBeginningAccount(const std::string& default_account) {
  DrawQuestionBox(5, 23, 5, 41, TextAttr(15, 2));
  screen().PutText(8, 38, "ESC = Cancel", TextAttr(14, 2));
  // The label ends before the reply's first column, so the reply never covers its "No. ".
  screen().PutText(7, 25, "Beginning Account No. ", TextAttr(15, 2));
  // Account numbers are kept in upper case, so the reply is too.
  const OfferCustomerList pick_list;
  const PromptPurpose purpose("The account the report begins at; those before it are left out.");
  std::string reply = InputField(default_account, 7, 47, 12, kInputUpper);
  if (reply != "!") beginning_account = reply;
  return reply;
}

std::string AskMinimumAmount() {
  DrawLowerQuestionBox();
  screen().PutText(13, 22, " Minimum to Print: ", TextAttr(15, 5));
  const PromptPurpose purpose("Accounts owing less than this are left out of the report.");
  for (;;) {
    std::string reply = InputField("0.99", 13, 42, 8, kInputFree);
    if (reply == "!") return reply;
    // Letters would read as 0 and leave no account out.
    if (IsNumberText(reply)) {
      minimum_amount = TextToNumber(reply) - 0.001;
      return reply;
    }
    SoundShortTone();
    screen().PutText(14, 22, " ENTER AN AMOUNT, SUCH AS 0.99", TextAttr(14, 5));
  }
}

bool PositionAtBeginningAccount() {
  AccountCall(kOpGetFirst);
  if (record_status != 0) return false;
  UnpackAccount();
  if (AskBeginningAccount(account_file.unpacked.account_no) == "!") return false;
  SetAccountKey(beginning_account);
  AccountCall(kOpGetGreaterOrEqual);
  return true;
}

}  // namespace mxv
