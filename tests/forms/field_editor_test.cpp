// Editing one field, headless: key scripts on the real forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_test_fixture.h"
#include "forms/field_checks.h"
#include "forms/form_state.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "records/account_file.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv::forms_test {
namespace {

using FieldEditorTest = FormsTest;

// The cursor columns at the waits from..to, checking that all are on the given row.
std::vector<int> CursorColumns(const std::vector<Screen>& shots, int row, int from, int to) {
  std::vector<int> columns;
  for (int n = from; n <= to; ++n) {
    EXPECT_EQ(shots.at(n).cursor_row, row) << "wait " << n;
    columns.push_back(shots.at(n).cursor_col);
  }
  return columns;
}

// The charge-change form opens in its amount field (row 11, column 39), showing 12.50.
TEST_F(FieldEditorTest, NumbersAreTypedFromTheCursorAndCutThereByEnter) {
  const struct {
    const char* keys;
    double amount;
    const char* shown;
    int beeps;
  } cases[] = {
      {"25{Enter}", 25, "     25.00", 0},
      {"25.75{Enter}", 25.75, "     25.75", 0},
      {"25.7.5{Enter}", 25.75, "     25.75", 1},  // "." on or after the point only beeps
      {".5{Enter}", 0.5, "      0.50", 0},
      {"-.5{Enter}", -0.5, "     -0.50", 0},
      {"{Enter}", 12.5, "     12.50", 0},  // unchanged: reformatted, value kept
      {"{Right}{Right}{Right}{Right}{Right}{Del}{Del}{Enter}", 0, "      0.00", 0},  // emptied
      // The integer part full: the point carries all seven digits; a comma is grouping.
      {"1,234,567.89{Enter}", 1234567.89, "1234567.89", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    h.speaker.beeps = 0;
    WriteField(transaction_file.record_buffer, &TransactionValues::amount, 12.5);
    EXPECT_EQ(Abandon(5, std::string(c.keys)), keys::kEsc);
    EXPECT_DOUBLE_EQ(transaction_form_values.amount, c.amount);
    EXPECT_EQ(CellsText(AtWait(-1), 11, 39, 10), c.shown);
    EXPECT_EQ(CellsText(AtWait(-1), 20, 69, 10), c.shown);  // the total follows
    EXPECT_EQ(h.speaker.beeps, c.beeps);
  }
}

// Over a whole number the point brings up ".00": a minus typed before it must not be lost.
TEST_F(FieldEditorTest, AMinusBeforeTheFirstDecimalSurvivesThePointKey) {
  const struct {
    const char* keys;
    double amount;
    const char* shown;
  } cases[] = {
      {"-.25{Enter}", -0.25, "     -0.25"},
      {"-0.75{Enter}", -0.75, "     -0.75"},
      {"-.{Enter}", 0, "      0.00"},  // no decimals typed: a plain zero
      {"-3.5{Enter}", -3.5, "     -3.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    WriteField(transaction_file.record_buffer, &TransactionValues::amount, 12);
    EXPECT_EQ(Abandon(5, std::string(c.keys)), keys::kEsc);
    EXPECT_DOUBLE_EQ(transaction_form_values.amount, c.amount);
    EXPECT_EQ(CellsText(AtWait(-1), 11, 39, 10), c.shown);
  }
}

TEST_F(FieldEditorTest, ANumberLeftUnchangedKeepsDigitsItsFieldCannotShow) {
  WriteField(transaction_file.record_buffer, &TransactionValues::amount, 12345678.125);
  Abandon(5, "{Enter}");
  EXPECT_EQ(CellsText(AtWait(0), 11, 39, 10), "2345678.12");
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 12345678.125);
}

// Typing the figure shown over a value with a hidden third decimal is how a bookkeeper drops it.
TEST_F(FieldEditorTest, ANumberRetypedAsShownTakesTheShownValue) {
  WriteField(transaction_file.record_buffer, &TransactionValues::amount, 0.675);
  Abandon(5, "{Home}      0.67{Enter}");
  EXPECT_EQ(CellsText(AtWait(-1), 11, 39, 10), "      0.67");
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 0.67);
}

class PhoneFieldTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    WriteField(account_file.record_buffer, &AccountValues::name, "Smith");
    WriteField(account_file.record_buffer, &AccountValues::phone, "(555)123-4567");
  }
  // From the name field of the account-change form to the phone field (row 15, column 27).
  static constexpr const char* kToPhone = "{Enter}{Enter}{Enter}{Enter}";
};

TEST_F(PhoneFieldTest, TheCursorStartsOnPosition2AndSkipsTheLiteralsBothWays) {
  Abandon(3, std::string(kToPhone) + "999{Left}{Right}888{Left}");
  EXPECT_EQ(CursorColumns(h.display.snapshots, 15, 4, 13),
            (std::vector<int>{28, 29, 30, 32, 30, 32, 33, 34, 36, 34}));
  EXPECT_EQ(account_form_values.phone, "(999)888-");  // typed first: the old number is gone
}

// The group under the cursor has room at its end ("12 "): nothing is pushed out of it.
TEST_F(PhoneFieldTest, InsertModeShiftsOnlyTheGroupUnderTheCursor) {
  WriteField(account_file.record_buffer, &AccountValues::phone, "(555)12 -4567");
  Abandon(3, std::string(kToPhone) + "{Right}{Right}{Right}{Ins}0{Ins}");
  const auto& shots = h.display.snapshots;
  EXPECT_EQ(shots.at(7).cursor_col, 32);
  EXPECT_EQ(shots.at(8).cursor_shape, CursorShape::kBlock);
  EXPECT_EQ(shots.at(9).cursor_col, 33);
  EXPECT_EQ(shots.at(10).cursor_shape, CursorShape::kUnderline);
  EXPECT_EQ(account_form_values.phone, "(555)012-4567");
}

TEST_F(PhoneFieldTest, DelShiftsOnlyTheGroupUnderTheCursor) {
  Abandon(3, std::string(kToPhone) + "{Right}{Right}{Right}{Del}");
  EXPECT_EQ(LastInForm().cursor_col, 32);
  EXPECT_EQ(account_form_values.phone, "(555)23 -4567");
}

// On the charge-entry form: the description (row 21, column 24) after Ctrl-End, the reference
// (column 13) and the date (column 2) before it.
TEST_F(FieldEditorTest, LeftOrBackspaceOnTheFirstPositionLeavesTheFieldWithThatKey) {
  const struct {
    const char* keys;
    const char* date;
    const char* reference;
    const char* description;
  } cases[] = {
      // Typed first, "ab" and "X" replace the description and the date.
      {"{CtrlEnd}ab{Left}{Left}{Left}{BS}X", "X", "REF1", "ab"},
      {"{CtrlEnd}{Right}{Right}{BS}", "12-22-26", "REF1", "Prchases"},
      {"{CtrlEnd}{BS}{BS}", "12-22-26", "REF1", "Purchases"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    entry_defaults = {"12-22-26", "REF1", "Purchases"};
    EXPECT_EQ(Abandon(4, std::string(c.keys)), keys::kEsc);
    EXPECT_EQ(transaction_form_values.date, c.date);
    EXPECT_EQ(transaction_form_values.reference, c.reference);
    EXPECT_EQ(transaction_form_values.description, c.description);
  }
}

// The tax code of the charge-entry form: two positions at row 16, column 76.
TEST_F(FieldEditorTest, AFullFieldRefusesFurtherCharactersWithTheShortTone) {
  WriteField(account_file.record_buffer, &AccountValues::tax_code, "05");
  Abandon(4, "{Tab}{Tab}{Tab}12{Right}34{Enter}");
  EXPECT_EQ(transaction_form_values.tax_code, "12");
  // No tone for reaching the end; one for the move forward from it and one for each refusal.
  EXPECT_EQ(TonesAt(1300), 3);
  for (const auto& tone : h.speaker.tones) {
    if (tone.first == 1300) {
      EXPECT_DOUBLE_EQ(tone.second, 0.1);
    }
  }
  EXPECT_EQ(LastInForm().cursor_row, 21);  // Enter moved on: Right never left the field
}

// The amount (7 integer positions) and the tax code of the charge-entry form: the cursor stays
// on a last position just filled, and Backspace there takes back what was typed into it.
TEST_F(FieldEditorTest, BackspaceOnALastPositionJustFilledTakesItsCharacterBack) {
  const struct {
    const char* keys;
    double amount;
    const char* tax_code;
  } cases[] = {
      {"12.56{BS}{Enter}", 12.5, "05"},
      {"1234567{BS}8{Enter}", 1234568, "05"},
      {"{Tab}{Tab}{Tab}07{BS}9{Enter}", 0, "09"},
      {"{Tab}{Tab}{Tab}07{BS}{BS}3{Enter}", 0, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    WriteField(account_file.record_buffer, &AccountValues::tax_code, "05");
    Abandon(4, c.keys);
    EXPECT_DOUBLE_EQ(transaction_form_values.amount, c.amount);
    EXPECT_EQ(transaction_form_values.tax_code, c.tax_code);
  }
}

TEST_F(FieldEditorTest, ARefusedCharacterShowsItsMessageUntilTheNextKey) {
  WriteField(account_file.record_buffer, &AccountValues::tax_code, "05");
  Abandon(4, "{Tab}{Tab}{Tab}-7");
  const Screen& refused = AtWait(4);
  EXPECT_EQ(CellsText(refused, 25, 19, 43), field_message::kDigits);
  EXPECT_EQ(refused.cursor_row, 16);
  EXPECT_EQ(refused.cursor_col, 76);
  EXPECT_EQ(AtWait(5).RowText(25), std::string(80, ' '));
  EXPECT_EQ(transaction_form_values.tax_code, "75");
}

// The first company heading line (row 6, column 26, 35 positions) and the phone line.
TEST_F(FieldEditorTest, HomeEndAndDelInATextField) {
  company_form_values.lines[1] = "Acme Hardware";
  company_form_values.lines[2] = std::string(35, 'x');
  Abandon(1, "{End}!{Home}{Del}{Enter}{End}");
  EXPECT_EQ(AtWait(1).cursor_col, 39);  // just after the last character
  EXPECT_EQ(AtWait(3).cursor_col, 26);
  EXPECT_EQ(company_form_values.lines[1], "cme Hardware!");
  EXPECT_EQ(LastInForm().cursor_row, 8);
  EXPECT_EQ(LastInForm().cursor_col, 60);  // a full field: on its last position
}

TEST_F(FieldEditorTest, KeysOutsideTheTableAndThePrintableRangeAreIgnored) {
  company_form_values.lines[1] = "Acme";
  Abandon(1, "\x01\x7f{Ins}{Ins}Z");
  EXPECT_EQ(AtWait(3).cursor_col, 26);
  EXPECT_EQ(company_form_values.lines[1], "Zcme");
}

// Code page 437 letters are typed like any other ("!" gives their capitals); a character the
// code page lacks gets the short tone and changes nothing.
TEST_F(FieldEditorTest, CodePageLettersAreTypedAndOthersGetTheShortTone) {
  company_form_values.lines[1] = "Acme";
  Abandon(1, "M\x81l{Unknown}ler \xA4");
  EXPECT_EQ(company_form_values.lines[1], "M\x81ller \xA4");
  EXPECT_EQ(TonesAt(1300), 1);
  WriteField(account_file.record_buffer, &AccountValues::name, "Smith");
  WriteField(account_file.record_buffer, &AccountValues::label_flag, "Y");
  Abandon(3, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}\x81");  // the label mark: Y or N only
  EXPECT_EQ(account_form_values.label_flag, "Y");
}

}  // namespace
}  // namespace mxv::forms_test
