// What each picture position accepts, and the checks made when a field is left.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form_test_fixture.h"
#include "forms/field_checks.h"
#include "forms/form_state.h"

namespace mxv::forms_test {
namespace {

namespace m = field_message;

// A one-field definition at row 7, column 20, the cursor on its position 3.
void PutCursorInField(char type, const std::string& picture, bool required = false,
                      const std::string& flags = "") {
  FieldDef d;
  d.value_type = type;
  d.picture = picture;
  // The length comes from the picture, so the two cannot disagree: "99/99/99" gives 8.
  d.length = static_cast<int>(picture.size());
  d.row = 7;
  d.column = 20;
  d.required = required;
  d.flags = flags;
  form_state.field = d;
  form_state.cursor_pos = 3;
  // Position 1 sits on column 20, so position 3 is column 20 + 3 - 1 = 22. The two cursor values
  // must be changed together.
  form_state.cursor_col = 22;
}

using CheckPictureCharTest = FormsTest;

// What '9' accepts depends on the value type as well: '-' is stored in a B field but refused in an
// S field. The table therefore pairs each picture character with a type.
TEST_F(CheckPictureCharTest, EachPictureCharacterAcceptsConvertsOrRefusesWithItsMessage) {
  const struct {
    char type;
    char picture;
    char typed;
    // Holds the character to be stored, which may differ from the typed one ('y' under '!' gives
    // 'Y'); nullopt stands for a refusal.
    std::optional<char> stored;
    std::string message;  // "" when accepted
    // Screen column, counted from 1, where the message starts on row 25; not read for accepted
    // characters.
    int column;
  } cases[] = {
      {'S', 'X', 'a', 'a', "", 0},
      {'S', 'X', '~', '~', "", 0},
      {'S', '!', 'y', 'Y', "", 0},
      {'S', '!', '%', '%', "", 0},
      {'B', '#', '7', '7', "", 0},
      {'B', '#', '+', '+', "", 0},
      {'B', '#', '-', '-', "", 0},
      {'B', '#', ' ', ' ', "", 0},
      {'B', '#', '.', std::nullopt, m::kDigitsSignsBlanks, 12},
      {'S', '#', 'a', std::nullopt, m::kDigitsSignsBlanks, 12},
      {'B', '9', '-', '-', "", 0},
      {'I', '9', '4', '4', "", 0},
      {'R', '9', ' ', std::nullopt, m::kDigitsSigns, 16},
      {'S', '9', '5', '5', "", 0},
      {'S', '9', '-', std::nullopt, m::kDigits, 19},
      {'S', 'A', 'q', 'q', "", 0},
      {'S', 'A', '1', std::nullopt, m::kLetters, 6},
      {'S', 'N', '7', '7', "", 0},
      {'S', 'N', 'Z', 'Z', "", 0},
      {'S', 'N', '_', std::nullopt, m::kLettersDigits, 8},
      {'S', 'L', 't', 'T', "", 0},
      {'S', 'L', 'F', 'F', "", 0},
      {'S', 'L', 'x', std::nullopt, m::kLogical, 13},
      {'S', 'Y', 'n', 'N', "", 0},
      {'S', 'Y', 't', std::nullopt, m::kYesNo, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("picture ") + c.picture + " type " + c.type + " typed '" + c.typed +
                 "'");
    // The screen, the tones and the flag outlive a case, so each is cleared here. Otherwise a
    // message left by a refusal would fail the next accepted character.
    screen() = Screen{};
    h.speaker.tones.clear();
    form_state.message_shown = false;
    // The two X's in front put the picture character under test at position 3, where
    // PutCursorInField leaves the cursor.
    PutCursorInField(c.type, std::string("XX") + c.picture + "X");

    EXPECT_EQ(CheckPictureChar(c.typed), c.stored);
    if (c.message.empty()) {
      EXPECT_EQ(screen().RowText(25), std::string(80, ' '));
      EXPECT_TRUE(h.speaker.tones.empty());
      EXPECT_FALSE(form_state.message_shown);
    } else {
      EXPECT_EQ(CellsText(screen(), 25, c.column, static_cast<int>(c.message.size())),
                c.message);
      // The message is written on row 25, yet the cursor has to be back on the position being
      // typed into.
      EXPECT_EQ(screen().cursor_row, 7);
      EXPECT_EQ(screen().cursor_col, 22);
      EXPECT_EQ(h.speaker.tones.size(), 1u);
      EXPECT_TRUE(form_state.message_shown);
    }
  }
}

// With day_first the first pair is the day, so "12/31/88" fails on month 31. A blank inside a pair
// spoils that pair: "12/1 /88" is a bad day, " 1/01/88" a bad month.
TEST(CheckDateTest, MonthsDaysAndLeapYears) {
  const struct {
    const char* date;
    bool day_first;
    std::string message;
  } cases[] = {
      {"02/29/00", false, m::kBadDay},  // 1900 is not a leap year
      {"02/29/88", false, ""},
      {"02/29/04", false, ""},
      {"02/28/00", false, ""},
      {"13/01/88", false, m::kBadMonth},
      {"00/10/88", false, m::kBadMonth},
      {"31/12/88", true, ""},
      {"12/31/88", true, m::kBadMonth},
      {"04/31/88", false, m::kBadDay},
      {"04/30/88", false, ""},
      {"01/31/88", false, ""},
      {"12/00/88", false, m::kBadDay},
      {"12/1 /88", false, m::kBadDay},
      {" 1/01/88", false, m::kBadMonth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + (c.day_first ? " @E" : ""));
    EXPECT_EQ(CheckDate(c.date, c.day_first), c.message);
  }
}

using ValidateFieldTest = FormsTest;

// A B field counts as empty when its value is zero, an S field when it holds nothing but blanks,
// and a D field when only its slashes are there.
TEST_F(ValidateFieldTest, RequiredFieldsAreEmptyByTheirType) {
  const struct {
    char type;
    const char* picture;
    const char* text;
    bool valid;
  } cases[] = {
      {'B', "#######.##", "      0.00", false},
      {'B', "#######.##", "      0.01", true},
      {'S', "(XXX)XXX-XXXX", "(   )   -", true},  // only the literals, but not empty
      {'S', "XXXXXXXX", "", false},
      {'S', "XXXXXXXX", "        ", false},  // blanks only
      {'S', "XXXXXXXX", "a", true},
      {'D', "99/99/99", "  /  /  ", false},
      {'D', "99/99/99", "01/02/88", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " '" + c.text + "'");
    screen() = Screen{};
    PutCursorInField(c.type, c.picture, true);
    // PutCursorInField does not touch field_text, so each case has to set it before validating.
    form_state.field_text = c.text;
    EXPECT_EQ(ValidateField(), c.valid);
    // The result is both returned and left in form_state, and the two must agree.
    EXPECT_EQ(form_state.field_valid, c.valid);
    if (!c.valid) {
      // The 42 characters are centred on the row of 80: (80 - 42) / 2 + 1 = 20.
      EXPECT_EQ(CellsText(screen(), 25, 20, 42), m::kRequired);
      EXPECT_EQ(screen().cursor_row, 7);
      // The cursor was put on column 22, so this shows that a failed check moves it back to the
      // start of the field.
      EXPECT_EQ(screen().cursor_col, 20);  // the field's column
    }
  }
}

TEST_F(ValidateFieldTest, ADateIsCheckedUnlessBlankAndItsMessageComesFirst) {
  // With "@E" the text below reads as 29 February 1900, a day that does not exist.
  PutCursorInField('D', "99/99/99", true, "@E");
  form_state.field_text = "29/02/00";
  EXPECT_FALSE(ValidateField());
  EXPECT_EQ(CellsText(screen(), 25, 18, 46), m::kBadDay);
  EXPECT_EQ(h.speaker.tones.size(), 1u);  // one message only

  // No "@E" and not required: a blank date may now be left, and the month is read first.
  PutCursorInField('D', "99/99/99");
  form_state.field_text = "  /  /  ";
  EXPECT_TRUE(ValidateField());
  // Read day first this would be 13 January and pass, so the failure shows the month-first order.
  form_state.field_text = "13/01/88";
  EXPECT_FALSE(ValidateField());
  // The screen still holds the earlier message, but this one fills columns 17 to 63 and so covers
  // all of it (18 to 63).
  EXPECT_EQ(CellsText(screen(), 25, 17, 47), m::kBadMonth);
}

}  // namespace
}  // namespace mxv::forms_test
