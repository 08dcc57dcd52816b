// The form loop: ending, abandoning, the accept check with its prompt, a missing screen file.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <filesystem>
#include <string>

#include "form_test_fixture.h"
#include "forms/field_checks.h"
#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"
#include "platform/key_names.h"
#include "records/account_file.h"
#include "ui/text_attr.h"

namespace mxv::forms_test {
namespace {

const std::string kPrompt = "Validation error: Esc to abort, any other key to continue.";

std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// The account-change form on an account whose (required) name is blank.
using AcceptCheckTest = FormsTest;

TEST_F(AcceptCheckTest, F10WithAnEmptyRequiredNameShowsItsMessageThenThePromptAndEscAbandons) {
  EXPECT_EQ(Run(3, "{F10}{Esc}"), keys::kEsc);
  EXPECT_EQ(TonesAt(500), 2);  // the name's message, then the prompt
  EXPECT_EQ(AtWait(1).RowText(25), Padded(std::string(11, ' ') + kPrompt));
  EXPECT_EQ(AtWait(1).cursor_row, 25);
  EXPECT_EQ(AtWait(1).cursor_col, 1);
  EXPECT_EQ(account_form_values.name, "");
}

TEST_F(AcceptCheckTest, AnyOtherKeyAtThePromptLeadsBackIntoTheFieldWithItsMessage) {
  EXPECT_EQ(Run(3, "{F10}x{Esc}"), keys::kEsc);
  const Screen& back = AtWait(2);
  EXPECT_EQ(CellsText(back, 25, 20, 42), field_message::kRequired);
  EXPECT_EQ(back.cursor_row, 9);
  EXPECT_EQ(back.cursor_col, 27);
  EXPECT_EQ(TonesAt(500), 3);
}

TEST_F(AcceptCheckTest, F10AtThePromptAsksAgain) {
  EXPECT_EQ(Run(3, "{F10}{F10}{Esc}"), keys::kEsc);
  EXPECT_EQ(CellsText(AtWait(2), 25, 12, 58), kPrompt);
  EXPECT_EQ(TonesAt(500), 4);  // message, prompt, message, prompt
}

TEST_F(AcceptCheckTest, TheFormEndsOnceTheFieldIsFilled) {
  EXPECT_EQ(Run(3, "{F10}xSmith{F10}"), keys::kF10);
  EXPECT_EQ(account_form_values.name, "Smith");
  EXPECT_EQ(h.keyboard.Remaining(), 0u);
}

TEST_F(AcceptCheckTest, EscAndF8AbandonWithoutAnyCheck) {
  EXPECT_EQ(Run(3, "{Esc}"), keys::kEsc);
  EXPECT_EQ(Run(3, "{F8}"), keys::kF8);
  EXPECT_TRUE(h.speaker.tones.empty());
}

TEST_F(AcceptCheckTest, AFieldNeverVisitedIsCheckedToo) {
  // The charge-entry form with no default description: leaving from the amount field.
  entry_defaults.date = "12-22-26";
  EXPECT_EQ(Run(4, "7{F10}xGoods{F10}"), keys::kF10);
  const Screen& in_description = AtWait(3);
  EXPECT_EQ(in_description.cursor_row, 21);
  EXPECT_EQ(in_description.cursor_col, 24);
  EXPECT_EQ(CellsText(in_description, 25, 20, 42), field_message::kRequired);
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 7);
  EXPECT_EQ(transaction_form_values.description, "Goods");
}

// Only the function keys a form's key line lists end it; the others leave the same field to be
// edited again, so that nothing is saved by a key the form does not show.
TEST_F(AcceptCheckTest, OnlyTheFunctionKeysOfTheKeyLineEndAValidForm) {
  entry_defaults = {"12-22-26", "", "Purchases"};
  WriteField(transaction_file.record_buffer, &TransactionValues::date, "12-22-26");
  WriteField(transaction_file.record_buffer, &TransactionValues::description, "Goods");
  const struct {
    int form;
    std::vector<int> ending;
  } cases[] = {{4, {10}}, {6, {10}}, {2, {10}}, {3, {4, 10}}, {5, {4, 6, 10}}, {7, {4, 6, 10}}};
  WriteField(account_file.record_buffer, &AccountValues::name, "Smith");
  for (const auto& c : cases) {
    for (int n : {2, 3, 4, 5, 6, 7, 9, 10}) {
      SCOPED_TRACE("form " + std::to_string(c.form) + " F" + std::to_string(n));
      const bool ends = std::find(c.ending.begin(), c.ending.end(), n) != c.ending.end();
      // The new-account form needs its name, typed first into it.
      const std::string name = c.form == 2 ? "Smith" : "";
      const Key key = Run(c.form, name + "{F" + std::to_string(n) + "}" + (ends ? "" : "{F10}"));
      EXPECT_EQ(key, ends ? keys::FunctionKey(n) : keys::kF10);
      h.keyboard.Clear();
    }
  }
  EXPECT_TRUE(h.speaker.tones.empty());
}

TEST_F(FormsTest, AMissingScreenFileLeavesABlankScreenWithItsMessageAndTheFormRuns) {
  std::filesystem::remove("MXVHGIN.SCR");
  const std::string message = " File MXVHGIN.SCR not found in current directory ";
  EXPECT_EQ(Abandon(4, "5{Enter}"), keys::kEsc);
  const Screen& first = AtWait(0);
  EXPECT_EQ(first.RowText(24), Padded(message));
  EXPECT_EQ(first.RowText(1), std::string(80, ' '));
  EXPECT_EQ(CellsText(first, 16, 10, 10), "      0.00");
  EXPECT_EQ(first.At(16, 10).attr, TextAttr(0, 7));
  EXPECT_EQ(first.At(16, 9).attr, TextAttr(7, 0));
  EXPECT_EQ(LastInForm().RowText(24), Padded(message));
  EXPECT_EQ(CellsText(LastInForm(), 16, 10, 10), "      5.00");
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 5);
}

}  // namespace
}  // namespace mxv::forms_test
