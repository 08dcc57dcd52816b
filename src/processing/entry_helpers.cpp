#include "processing/entry_helpers.h"

#include <algorithm>
#include <cmath>

#include "forms/form_values.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "processing/customer_pick_list.h"
#include "ui/input_field.h"
#include "ui/prompt_keys.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr int kDoubleLine = 2;
constexpr int kBlockShadow = 3;
constexpr int kShortToneHz = 1300;
constexpr double kShortToneTicks = 0.5;

// A shadowed question or message box in bright white on bg.
void DrawQuestionBox(int row, int col, int height, int width, int bg) {
  const int attr = TextAttr(15, bg);
  DrawBox(row, col, height, width, attr, attr, kDoubleLine, TextAttr(7, 0), kBlockShadow, 0);
}

void PrintAt(int row, int col, const std::string& text) {
  screen().Locate(row, col);
  screen().Print(text);
}

}  // namespace

void ShowTitleBar(const std::string& title) {
  Screen& s = screen();
  s.SetColours(7, 0);
  s.Clear();
  DrawQuestionBox(5, 20, 5, 40, 4);
  s.SetColours(15, 4);
  // Column 20 + half the title's length, a half going to the even column.
  const int col = static_cast<int>(std::lrint(20 + static_cast<double>(title.size()) / 2));
  PrintAt(7, col, title);
}

std::string AskAccountNumber() {
  DrawQuestionBox(11, 18, 7, 44, 5);
  screen().SetColours(15, 5);
  PrintAt(15, 34, "ESC = CANCEL");
  PrintAt(13, 22, " Account No.  ");
  const OfferCustomerList pick_list;
  const PromptPurpose purpose("ACCOUNT NO.: the customer's number, up to 12 letters or digits.");
  return InputField("", 13, 36, 12, kInputUpper);
}

bool AskDeleteRecord() {
  DrawQuestionBox(11, 18, 5, 44, 5);
  screen().SetColours(15, 5);
  PrintAt(13, 22, " DELETE THIS RECORD?  Y/N  ");
  const PromptPurpose purpose("Y deletes the record shown; any other answer keeps it.");
  return InputField("", 13, 49, 1, kInputUpper) == "Y";
}

std::string AskYesNo(const std::string& question) {
  DrawQuestionBox(11, 13, 5, 55, 5);
  screen().SetColours(15, 5);
  PrintAt(13, 15, question);
  const PromptPurpose purpose("Y goes on; N, or Enter alone, stops here.");
  return InputField("N", 13, 65, 1, kInputUpper);
}

std::string AskYesNoAbout(const std::string& fact, const std::string& question) {
  DrawQuestionBox(11, 3, 6, 75, 5);
  screen().SetColours(15, 5);
  PrintAt(13, 5, fact.substr(0, 71));
  PrintAt(14, 5, question);
  return InputField("N", 14, 5 + static_cast<int>(question.size()), 1, kInputUpper);
}

void ShowAccountNotFound() { ShowNotice(" ACCOUNT NOT FOUND! "); }

void ShowNotice(const std::string& text) {
  // 44 wide, or wider for a longer text, centred as the account-not-found box is.
  const int width = std::max(44, static_cast<int>(text.size()) + 8);
  const int column = 18 - (width - 44) / 2;
  DrawQuestionBox(18, column, 6, width, 4);
  screen().SetColours(15, 4);
  SoundShortTone();
  PrintAt(20, column + 4, text);
  PrintAt(21, column + 4, " Press any key to continue.");
  // Keys typed before the box showed were meant for the prompt: the first of them must not
  // dismiss the box and leave the rest there as another account number.
  platform().keyboard->DiscardPending();
  platform().keyboard->ReadKey();
}

bool ConfirmZeroTotal() {
  const TransactionFormValues& f = transaction_form_values;
  if (std::round(100 * (f.amount + f.tax_amount + f.other_amount)) != 0) return true;
  return AskYesNo("AMOUNT IS ZERO!  SAVE ANYWAY?  Y/N  ") == "Y";
}

void SoundShortTone() { platform().speaker->Tone(kShortToneHz, kShortToneTicks); }

}  // namespace mxv
