/*
 * Drives the input prompt with scripted keys and checks the text it returns, the tones it sounds
 * and the cells it draws. Run queues the keys on the test keyboard and calls InputField. The
 * display keeps a snapshot at each wait for a key, so snapshot 0 shows the default untouched and
 * snapshot n the field after n keys, while screen() shows what is left once the prompt has
 * returned.
 */
#include "ui/input_field.h"

#include <gtest/gtest.h>

#include "ui/text_attr.h"
#include "ui_test_fixture.h"

namespace mxv {
namespace {

constexpr int kRow = 10, kCol = 20;
// The two attributes tell cells apart that look alike as text: a padded blank has the field's, a
// blank left by Backspace the typed one.
constexpr int kFieldAttr = TextAttr(0, 7);
constexpr int kTypedAttr = TextAttr(15, 0);

class InputFieldTest : public UiTest {
 protected:
  // The script must end with the key that closes the prompt, Enter or Esc; keys left over fail the
  // test and would otherwise run into the next call.
  std::string Run(const std::string& default_text, int max_length, int kind,
                  const std::string& script) {
    h.keyboard.Add(script);
    std::string result = InputField(default_text, kRow, kCol, max_length, kind);
    EXPECT_EQ(h.keyboard.Remaining(), 0u) << "the prompt returned before the script's end";
    return result;
  }

  // The characters of the field's first length cells.
  static std::string FieldText(const Screen& grid, int length) {
    // Screen columns count from 1 and the row's string from 0, hence the less one.
    return grid.RowText(kRow).substr(kCol - 1, length);
  }
};

TEST_F(InputFieldTest, ResultsByKindAndKeys) {
  struct Case {
    const char* default_text;
    int max_length, kind;
    const char* keys;
    const char* result;
  };
  // Enter on an empty buffer gives the default, and Esc gives "!" whatever was typed. In
  // "ab{BS}{BS}{BS}{Enter}" the third Backspace finds nothing to erase, and "AB" comes back.
  const Case cases[] = {
      {"C", 1, kInputUpper, "{Enter}", "C"},
      {"C", 1, kInputUpper, "d{Enter}", "D"},
      {"C", 1, kInputUpper, "{Esc}", "!"},
      {"C", 1, kInputUpper, "d{Esc}", "!"},
      {"ABC", 5, kInputDigits, "x{Enter}", "ABC"},  // unaccepted first key: default returned
      {"AB", 4, kInputFree, "ab{BS}{BS}{BS}{Enter}", "AB"},
      {"", 5, kInputFree, "}~\t{F1}{Up}a{Enter}", "}a"},  // 125 taken, 126, Tab, extended not
      {"", 6, kInputNumber, "-1.5a2{Enter}", "-1.52"},
      {"", 4, kInputDigits, "1.-2{Enter}", "12"},
      {"", 4, kInputUpper, "a\x84z{Enter}", "AZ"},  // code page 437 letters are above 125
      {"", 4, kInputFree, "aB\x84{Enter}", "aB"},
      {"0.010", 5, kInputUpper, ".015{Enter}", ".015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys ") + c.keys);
    EXPECT_EQ(Run(c.default_text, c.max_length, c.kind, c.keys), c.result);
  }
  // Characters refused for their kind are dropped silently; none of these scripts types into a
  // full field.
  EXPECT_TRUE(h.speaker.tones.empty());
}

TEST_F(InputFieldTest, FullBufferSoundsTheToneAndIgnoresTheKeyButBackspaceWorks) {
  // "a" and "b" fill the field, "c" is refused with the one tone, Backspace makes room and "d"
  // goes in.
  EXPECT_EQ(Run("", 2, kInputFree, "abc{BS}d{Enter}"), "ad");
  EXPECT_EQ(h.speaker.tones, (std::vector<std::pair<int, double>>{{1300, 0.25}}));

  h.speaker.tones.clear();  // a full field beeps before it looks at the character
  EXPECT_EQ(Run("", 1, kInputDigits, "1a~{Enter}"), "1");
  // One tone each for "a" and "~", though neither is a digit.
  EXPECT_EQ(h.speaker.tones.size(), 2u);
}

TEST_F(InputFieldTest, ShowsTheDefaultPaddedThenTypedCharactersInBrightWhite) {
  Run("N", 3, kInputUpper, "y{Enter}");
  const Screen& before = h.display.snapshots.at(0);
  EXPECT_EQ(FieldText(before, 3), "N  ");
  for (int col = kCol; col < kCol + 3; ++col) EXPECT_EQ(before.At(kRow, col).attr, kFieldAttr);
  EXPECT_EQ(before.At(kRow, kCol + 3).attr, Cell{}.attr);  // padded to the length, no further
  EXPECT_EQ(before.cursor_row, kRow);
  EXPECT_EQ(before.cursor_col, kCol);
  EXPECT_TRUE(before.cursor_visible);

  const Screen& after = h.display.snapshots.at(1);
  EXPECT_EQ(after.At(kRow, kCol), (Cell{'Y', kTypedAttr}));
  EXPECT_EQ(after.At(kRow, kCol + 1), (Cell{' ', kFieldAttr}));
  EXPECT_EQ(after.At(kRow, kCol + 2), (Cell{' ', kFieldAttr}));
  EXPECT_EQ(after.cursor_col, kCol + 1);

  // After Enter the cursor stays behind the typed text, hidden, and the typed attribute is still
  // the current one.
  EXPECT_EQ(screen().cursor_row, kRow);
  EXPECT_EQ(screen().cursor_col, kCol + 1);
  EXPECT_FALSE(screen().cursor_visible);
  EXPECT_EQ(screen().current_attr, kTypedAttr);
}

TEST_F(InputFieldTest, AnUnacceptedFirstKeyStillBlanksTheField) {
  EXPECT_EQ(Run("ABC", 5, kInputDigits, "x{Enter}"), "ABC");
  // Snapshot 1 is taken after "x" and before Enter: the blanking does not wait for a character
  // that is accepted.
  const Screen& blanked = h.display.snapshots.at(1);
  for (int col = kCol; col < kCol + 5; ++col)
    EXPECT_EQ(blanked.At(kRow, col), (Cell{' ', kFieldAttr})) << col;
  EXPECT_EQ(blanked.cursor_col, kCol);  // waiting where the first character will go
  EXPECT_EQ(FieldText(screen(), 5), "     ");  // the default returned is no longer shown
  EXPECT_EQ(screen().cursor_col, kCol);
  EXPECT_FALSE(screen().cursor_visible);
}

TEST_F(InputFieldTest, BackspaceBlanksTheLastCharacterAndMovesTheCursorBack) {
  Run("", 4, kInputFree, "abc{BS}{Enter}");
  // Snapshot 4 follows "a", "b", "c" and Backspace. The cursor is back at column 22, on the cell
  // just erased.
  const Screen& shown = h.display.snapshots.at(4);
  EXPECT_EQ(FieldText(shown, 4), "ab  ");
  EXPECT_EQ(shown.At(kRow, kCol + 2).attr, kTypedAttr);
  EXPECT_EQ(shown.cursor_col, kCol + 2);
}

TEST_F(InputFieldTest, ALongerDefaultIsShownWhole) {
  // The length limits typing only; a default of six characters is neither cut on the screen nor in
  // the result.
  EXPECT_EQ(Run("ABCDEF", 3, kInputFree, "{Enter}"), "ABCDEF");
  EXPECT_EQ(FieldText(h.display.snapshots.at(0), 6), "ABCDEF");
}

TEST_F(InputFieldTest, TheFirstKeyBlanksALongerDefaultWhole) {
  // The interest rate's default " 0.010" is longer than its 5-character field.
  EXPECT_EQ(Run(" 0.010", 5, kInputUpper, ".02{Enter}"), ".02");
  // Blanking must reach as far as the default was drawn, or its sixth character, at column 25,
  // would stay behind the five-cell field.
  EXPECT_EQ(FieldText(screen(), 7), ".02    ");
  EXPECT_EQ(screen().At(kRow, kCol + 5), (Cell{' ', kFieldAttr}));
}

TEST_F(InputFieldTest, EscHidesTheCursorAfterWhatWasTyped) {
  EXPECT_EQ(Run("", 6, kInputFree, "abc{Esc}"), "!");
  EXPECT_EQ(screen().cursor_col, kCol + 3);
  EXPECT_FALSE(screen().cursor_visible);
}

}  // namespace
}  // namespace mxv
