/*
 * Exercises the two ways of writing to a Screen of 25 rows by 80 columns, both counted from 1.
 * Print, PrintLine and Clear use and move the cursor and write in the current colours, wrapping
 * and scrolling where needed. PutText and SetAttr take their own position and attribute, are
 * clipped at the edges and leave the cursor and colours alone. The checks read cells through At,
 * RowText or the cells array.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace mxv {
namespace {

std::string Row(const Screen& s, int row) { return s.RowText(row); }
// The text must not be longer than a row: the subtraction is unsigned and would wrap round to a
// huge count.
std::string Padded(std::string text) { return text.append(kScreenCols - text.size(), ' '); }

TEST(ScreenTeletype, PrintsInCurrentColoursAndMovesTheCursor) {
  Screen s;
  s.SetColours(15, 4);
  s.Locate(3, 10);
  s.Print("AB");
  // The attribute is the foreground plus 16 times the background: 15 + 4 * 16 = 79.
  EXPECT_EQ(s.At(3, 10), (Cell{'A', 79}));
  EXPECT_EQ(s.At(3, 11), (Cell{'B', 79}));
  EXPECT_EQ(s.At(3, 12), Cell{});
  EXPECT_EQ(s.cursor_row, 3);
  EXPECT_EQ(s.cursor_col, 12);
}

TEST(ScreenTeletype, DirectWritesMoveNeitherCursorNorColours) {
  Screen s;
  s.SetColours(14, 1);
  s.Locate(5, 7);
  s.PutText(10, 20, "XY", 112);
  // The arguments are top row, left column, height, width and attribute, so this covers rows 1 to
  // 2 and columns 1 to 3. The cells just below and just right of that corner are checked below.
  s.SetAttr(1, 1, 2, 3, 47);
  EXPECT_EQ(s.cursor_row, 5);
  EXPECT_EQ(s.cursor_col, 7);
  EXPECT_EQ(s.current_attr, 30);
  EXPECT_EQ(s.At(10, 20), (Cell{'X', 112}));
  EXPECT_EQ(s.At(10, 21), (Cell{'Y', 112}));
  // SetAttr changes attributes only, inside its rectangle only.
  EXPECT_EQ(s.At(2, 3), (Cell{' ', 47}));
  EXPECT_EQ(s.At(3, 3), Cell{});
  EXPECT_EQ(s.At(2, 4), Cell{});
  s.Print("Z");  // teletype output goes on where the cursor was
  EXPECT_EQ(s.At(5, 7), (Cell{'Z', 30}));
}

TEST(ScreenTeletype, ColoursFollowTheAttributeRule) {
  struct Case { int fg, bg, attr; };
  // Foregrounds from 16 up set the top bit of the attribute: 20 on 1 is 128 + 16 + 4 = 148, and 31
  // on 7 is 128 + 112 + 15 = 255.
  for (Case c : {Case{15, 4, 79}, Case{0, 7, 112}, Case{7, 0, 7}, Case{20, 1, 148}, Case{31, 7, 255}}) {
    Screen s;
    s.SetColours(c.fg, c.bg);
    EXPECT_EQ(s.current_attr, c.attr) << c.fg << " on " << c.bg;
  }
}

TEST(ScreenTeletype, ClearFillsWithCurrentColoursAndHomesTheCursor) {
  Screen s;
  s.PutText(7, 7, "junk", 79);
  s.Locate(9, 9);
  s.SetColours(15, 5);
  s.Clear();
  for (const Cell& cell : s.cells) ASSERT_EQ(cell, (Cell{' ', 95}));
  EXPECT_EQ(s.cursor_row, 1);
  EXPECT_EQ(s.cursor_col, 1);
}

TEST(ScreenTeletype, LocateKeepsTheCursorOnTheScreen) {
  struct Case { int row, col, want_row, want_col; };
  for (Case c : {Case{0, 0, 1, 1}, Case{26, 81, 25, 80}, Case{-3, 40, 1, 40}, Case{12, 200, 12, 80}}) {
    Screen s;
    s.Locate(c.row, c.col);
    EXPECT_EQ(s.cursor_row, c.want_row) << c.row << "," << c.col;
    EXPECT_EQ(s.cursor_col, c.want_col) << c.row << "," << c.col;
  }
}

TEST(ScreenTeletype, PrintWrapsAfterColumn80) {
  Screen s;
  s.Locate(4, 79);
  s.Print("abcd");
  EXPECT_EQ(Row(s, 4).substr(78), "ab");
  EXPECT_EQ(Row(s, 5).substr(0, 3), "cd ");
  EXPECT_EQ(s.cursor_row, 5);
  EXPECT_EQ(s.cursor_col, 3);
}

TEST(ScreenTeletype, TextEndingOnColumn80WrapsOnlyWithTheNextCharacter) {
  Screen s;
  s.Locate(4, 1);
  // After the 80th character the wrap is only pending, and the line break uses it up. Wrapping at
  // once would put the cursor on row 6 instead of 5.
  s.PrintLine(std::string(80, 'x'));  // a full row and its line break make one new row, not two
  EXPECT_EQ(s.cursor_row, 5);
  EXPECT_EQ(s.cursor_col, 1);
  s.Locate(25, 1);
  s.Print(std::string(80, 'y'));
  // Row 4 still holds its x's, so the wrap on row 25 is pending too; it would scroll with the next
  // character.
  EXPECT_EQ(Row(s, 4), std::string(80, 'x')) << "filling row 25 must not scroll yet";
  EXPECT_EQ(s.cursor_row, 25);
}

TEST(ScreenTeletype, PrintingInPiecesEqualsPrintingAtOnce) {
  // Across the bottom-right corner too: the screen scrolls the same way either way.
  for (int start_col : {70, 79, 80}) {
    Screen whole, pieces;
    for (Screen* s : {&whole, &pieces}) {
      s->PutText(1, 1, "top row", 7);
      s->PutText(2, 1, "second row", 7);
      s->Locate(25, start_col);
    }
    whole.Print("0123456789012");
    for (char c : std::string("0123456789012")) pieces.Print(std::string(1, c));
    EXPECT_EQ(whole.cells, pieces.cells) << "from column " << start_col;
    EXPECT_EQ(whole.cursor_col, pieces.cursor_col) << "from column " << start_col;
    EXPECT_EQ(Row(whole, 1), Padded("second row")) << "from column " << start_col;
  }
}

TEST(ScreenTeletype, LineBreakOnRow25ScrollsUpWithABlankRowInCurrentColours) {
  Screen s;
  for (int row = 1; row <= kScreenRows; ++row) s.PutText(row, 1, "row " + std::to_string(row), 7);
  s.SetColours(15, 2);
  s.Locate(25, 10);
  s.PrintLine("end");
  EXPECT_EQ(Row(s, 1), Padded("row 2"));
  EXPECT_EQ(Row(s, 23), Padded("row 24"));
  // "row 25" fills columns 1 to 6 and "end" starts at column 10, which leaves three blanks between
  // them; the scroll then lifts the row to 24.
  EXPECT_EQ(Row(s, 24), Padded("row 25   end"));
  EXPECT_EQ(Row(s, 25), Padded(""));
  EXPECT_EQ(s.At(25, 1).attr, 47);
  EXPECT_EQ(s.cursor_row, 25);
  EXPECT_EQ(s.cursor_col, 1);
}

TEST(ScreenDirect, PutTextIsClippedAtEveryEdge) {
  struct Case { int row, col; const char* text; int first_col; std::string shown; };
  const Case cases[] = {
      {3, 78, "ABCDE", 78, "ABC"},  // cut at column 80
      {3, -1, "ABCDE", 1, "CDE"},   // starts left of column 1
      {3, 81, "ABC", 0, ""},        // starts right of the screen
      {0, 5, "ABC", 0, ""},         // above row 1
      {26, 5, "ABC", 0, ""},        // below row 25
  };
  for (const Case& c : cases) {
    Screen s;
    s.PutText(c.row, c.col, c.text, 79);
    std::string all;
    for (int row = 1; row <= kScreenRows; ++row) all += Row(s, row);
    std::string expected(kScreenRows * kScreenCols, ' ');
    // Turns a position counted from 1 into an index into the joined rows: row 3 with first_col 1
    // gives 2 * 80 + 1 - 1 = 160.
    if (c.first_col > 0) expected.replace((c.row - 1) * kScreenCols + c.first_col - 1, c.shown.size(), c.shown);
    EXPECT_EQ(all, expected) << c.text << " at " << c.row << "," << c.col;
  }
}

TEST(ScreenDirect, SetAttrIsClippedToTheScreen) {
  Screen s;
  // Of the 5 by 5 rectangle only rows 24 and 25 and columns 79 and 80 are on the screen, which
  // makes the four cells counted below.
  s.SetAttr(24, 79, 5, 5, 112);
  int changed = 0;
  for (const Cell& cell : s.cells) changed += cell.attr == 112;
  EXPECT_EQ(changed, 4);
  EXPECT_EQ(s.At(25, 80).attr, 112);
  EXPECT_EQ(s.At(24, 79).attr, 112);
}

}  // namespace
}  // namespace mxv
