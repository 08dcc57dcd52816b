// Row 25: where each message stands, and what showing one does.
#include <gtest/gtest.h>

#include <string>

#include "form_test_fixture.h"
#include "forms/field_checks.h"
#include "forms/form_state.h"
#include "forms/message_row.h"
#include "ui/text_attr.h"

namespace mxv::forms_test {
namespace {

// The columns centre each text on an 80-column row, with an odd remainder rounded down: 57
// characters leave 23, half of that is 11, so the text starts at column 12.
TEST(MessageColumnTest, EveryMessageStandsAtItsColumn) {
  namespace m = field_message;
  const struct {
    std::string text;
    int length;
    int column;
  } cases[] = {
      {m::kDigitsSignsBlanks, 57, 12},
      {m::kDigitsSigns, 49, 16},
      {m::kDigits, 43, 19},
      {m::kLetters, 70, 6},
      {m::kLettersDigits, 66, 8},
      {m::kLogical, 55, 13},
      {m::kYesNo, 51, 15},
      {m::kRequired, 42, 20},
      {m::kBadMonth, 47, 17},
      {m::kBadDay, 46, 18},
      {"Validation error: Esc to abort, any other key to continue.", 58, 12},
      {" Press any key for next screen ", 31, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Checks the text against the stated length first, so that a reworded message cannot pass with
    // the column of its old length.
    EXPECT_EQ(static_cast<int>(c.text.size()), c.length);
    EXPECT_EQ(MessageColumn(c.length), c.column);
  }
}

using ShowMessageTest = FormsTest;

TEST_F(ShowMessageTest, BeepsWritesRow25LeavesTheCursorAndDropsTypedAheadKeys) {
  h.keyboard.Add("{ahead}a{ahead}b");
  // Row 9, column 31 is where the cursor must stand afterwards, not where the message goes.
  ShowMessage(9, 31, field_message::kRequired);
  const Screen& s = screen();
  EXPECT_EQ(CellsText(s, 25, 20, 42), field_message::kRequired);
  // The 42-character message starts at column 20, which leaves 19 blanks before it.
  EXPECT_EQ(CellsText(s, 25, 1, 19), std::string(19, ' '));
  // The two colours are swapped against the TextAttr(7, 0) of a cleared row.
  EXPECT_EQ(s.At(25, 20).attr, TextAttr(0, 7));
  EXPECT_EQ(s.cursor_row, 9);
  EXPECT_EQ(s.cursor_col, 31);
  EXPECT_TRUE(s.cursor_visible);
  EXPECT_TRUE(form_state.message_shown);
  ASSERT_EQ(h.speaker.tones.size(), 1u);
  EXPECT_EQ(h.speaker.tones[0], std::make_pair(500, 1.0));
  EXPECT_EQ(h.keyboard.Remaining(), 0u);
}

TEST_F(ShowMessageTest, ClearingRow25LeavesTheLastCellAlone) {
  // Marks the one cell of row 25 that clearing must not touch.
  screen().At(25, 80).ch = '*';
  ShowMessage(25, 1, "Validation error: Esc to abort, any other key to continue.");
  ClearMessageRow();
  const Screen& s = screen();
  EXPECT_EQ(CellsText(s, 25, 1, 79), BLANK_LINE);
  // Column 12 is where the 58-character message began, so this shows that its colours were cleared
  // along with its text.
  EXPECT_EQ(s.At(25, 12).attr, TextAttr(7, 0));
  EXPECT_EQ(s.At(25, 80).ch, '*');
  EXPECT_FALSE(s.cursor_visible);
  EXPECT_FALSE(form_state.message_shown);
}

}  // namespace
}  // namespace mxv::forms_test
