/*
 * Checks the stack of overlapping text windows against the screen itself: what opening draws, and
 * that closing puts back the covered cells, shadow and cursor. The tests take a copy of the
 * screen, open and close windows, then compare all cells with the copy. Refusals are covered too,
 * both for too many windows and for a full save area, as is the rule that a refused opening still
 * needs its own CloseWindow. Rows and columns count from 1, while offsets into RowText count from
 * 0.
 */
#include "ui/window_stack.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "ui/text_attr.h"
#include "ui_test_fixture.h"

namespace mxv {
namespace {

constexpr int kInterior = TextAttr(15, 3);
constexpr int kShadow = TextAttr(7, 0);

using WindowStackTest = UiTest;

// Opens the program's usual shadowed window: double line, shadow 7 on 0, code 3.
void OpenShadowed(int row, int col, int height, int width) {
  OpenWindow(row, col, height, width, kInterior, kInterior, 2, kShadow, 3, 0);
}

TEST_F(WindowStackTest, CloseWindowRestoresWindowAndCodeThreeShadowExactly) {
  FillWithPattern();
  screen().Locate(2, 5);
  // Copied after Locate, so that cells and cursor are both as OpenWindow will find them.
  const Screen before = screen();

  OpenShadowed(5, 13, 6, 20);  // rows 5-10, columns 13-32
  const Screen& s = screen();
  EXPECT_EQ(s.At(5, 13).ch, 201);
  EXPECT_EQ(s.At(5, 32).ch, 187);
  EXPECT_EQ(s.At(10, 13).ch, 200);
  EXPECT_EQ(s.At(10, 32).ch, 188);
  EXPECT_EQ(s.At(5, 20).ch, 205);
  EXPECT_EQ(s.At(7, 32).ch, 186);
  EXPECT_EQ(s.At(7, 20), (Cell{' ', kInterior}));
  // The shadow: columns 11-12 on rows 6-11, and row 11 over columns 11-30.
  for (int row = 6; row <= 11; ++row)
    for (int col : {11, 12}) EXPECT_EQ(s.At(row, col), (Cell{219, kShadow})) << row << "," << col;
  for (int col = 11; col <= 30; ++col) EXPECT_EQ(s.At(11, col), (Cell{219, kShadow})) << col;
  // Cells that touch the window or its shadow but belong to neither. The shadow is the window's
  // rectangle moved two columns left and one row down, so columns 31 and 32 of row 11 stay free.
  for (auto [row, col] : {std::pair{5, 11}, {5, 12}, {11, 31}, {11, 32}, {12, 11}, {6, 10}})
    EXPECT_EQ(s.At(row, col), before.At(row, col)) << row << "," << col;
  EXPECT_EQ(window_stack.depth, 1);

  // Moves the cursor away, so that finding it at 2, 5 after the close shows that it was restored
  // and not merely left alone.
  screen().Locate(20, 40);
  CloseWindow();
  EXPECT_EQ(screen().cells, before.cells);
  EXPECT_EQ(screen().cursor_row, 2);
  EXPECT_EQ(screen().cursor_col, 5);
  EXPECT_EQ(window_stack.depth, 0);
}

TEST_F(WindowStackTest, NestedWindowsCloseInReverseOrderAndKeepTheSaveOffsetsRule) {
  FillWithPattern();
  const Screen original = screen();
  OpenWindow(3, 19, 5, 43, TextAttr(15, 4), TextAttr(15, 4), 2, kShadow, 0, 0);
  // DrawBox draws like OpenWindow but adds nothing to the stack: the depth is 2 further down, not
  // 3, and this box is still there after both windows have closed.
  DrawBox(20, 2, 3, 10, TextAttr(15, 4), TextAttr(15, 4), 2, kShadow, 0, 0);  // outside both
  const Screen with_first = screen();
  screen().Locate(22, 60);
  OpenShadowed(5, 30, 8, 20);

  EXPECT_EQ(window_stack.depth, 2);
  EXPECT_EQ(window_stack.entries[1].save_offset, 0);
  // A window's block takes two words a cell and one more: 2 * 5 * 43 + 1 = 431, so the second
  // block starts at 431. The entries count from 1.
  EXPECT_EQ(window_stack.entries[2].save_offset, 2 * 5 * 43 + 1);
  EXPECT_EQ(window_stack.entries[2].shadow_code, 3);

  CloseWindow();
  EXPECT_EQ(screen().cells, with_first.cells);
  EXPECT_EQ(screen().cursor_row, 22);
  EXPECT_EQ(screen().cursor_col, 60);

  CloseWindow();
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) {
      // The box covers rows 20-22 and columns 2-11. It was drawn after the first window opened and
      // lies outside it, so closing that window must not wipe it.
      const bool in_box = row >= 20 && row <= 22 && col >= 2 && col <= 11;
      EXPECT_EQ(screen().At(row, col), in_box ? with_first.At(row, col) : original.At(row, col))
          << row << "," << col;
    }
  // The cursor had not been moved before the first window opened, so its close returns there and
  // not to 22, 60.
  EXPECT_EQ(screen().cursor_row, 1);
  EXPECT_EQ(screen().cursor_col, 1);
}

TEST_F(WindowStackTest, EveryShadowCodeDrawsItsShadowAndRestores) {
  // One plain cell everywhere, with the attribute 7 that the window is also opened with, so that
  // attribute 8 marks the shadow's cells and no others.
  screen().cells.fill(Cell{'.', 7});
  const Screen before = screen();
  // A window at row 2, column 4, 3 high and 5 wide; S marks the shadow.
  const char* const left_shadow[] = {"...........", "...╔═══╗...", ".SS║   ║...",
                                     ".SS╚═══╝...", ".SSSSS.....", "..........."};
  const char* const right_shadow[] = {"...........", "...╔═══╗...", "...║   ║SS.",
                                      "...╚═══╝SS.", ".....SSSSS.", "..........."};
  const char* const no_shadow[] = {"...........", "...╔═══╗...", "...║   ║...",
                                   "...╚═══╝...", "...........", "..........."};
  // Indexed by shadow code. Codes 1 and 2 expect the background's own dot: there the shadow shows
  // by its attribute alone.
  const char* const shadow_chars[] = {"", ".", ".", "█", "█", "░", "░", "▒", "▒", "▓", "▓"};
  constexpr int kShadowAttr = TextAttr(8, 0);

  for (int code = 0; code <= 10; ++code) {
    SCOPED_TRACE("shadow code " + std::to_string(code));
    OpenWindow(2, 4, 3, 5, 7, 7, 2, kShadowAttr, code, 0);
    // Odd codes cast the shadow to the left, even ones to the right, and 0 casts none.
    const char* const* picture = code == 0 ? no_shadow : code % 2 ? left_shadow : right_shadow;
    for (int row = 1; row <= 6; ++row) {
      const std::string expected = picture[row - 1];
      std::string expected_text;
      // Goes through the UTF-8 text byte by byte. That is sound because the byte for S never
      // occurs inside a longer UTF-8 sequence, so the box characters are copied whole.
      for (char c : expected) expected_text += c == 'S' ? shadow_chars[code] : std::string(1, c);
      EXPECT_EQ(Cp437ToUtf8(screen().RowText(row).substr(0, 11)), expected_text) << "row " << row;
      // In code page 437 a character is one byte, so col - 1 finds the right cell. In the UTF-8
      // text the box characters take three bytes and would shift the index.
      const std::string cells = Utf8ToCp437(expected);
      for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(screen().At(row, col).attr == kShadowAttr, cells[col - 1] == 'S')
            << row << "," << col;
    }
    CloseWindow();
    EXPECT_EQ(screen().cells, before.cells);
  }
}

TEST_F(WindowStackTest, ShadowsThatFallOffTheScreenAreClipped) {
  FillWithPattern();
  const Screen before = screen();
  OpenShadowed(20, 1, 5, 10);  // shadow columns -1 and 0, bottom row 25 from column -1
  EXPECT_EQ(screen().At(25, 1), (Cell{219, kShadow}));
  // The bottom shadow runs from column -1 for the window's width of 10, so it ends at column 8 and
  // column 9 is untouched.
  EXPECT_EQ(screen().At(25, 8), (Cell{219, kShadow}));
  EXPECT_EQ(screen().At(25, 9), before.At(25, 9));
  // Covers rows 22-25 and columns 71-80, so the whole shadow, to the right and below, falls off
  // the screen.
  OpenWindow(22, 71, 4, 10, kInterior, kInterior, 2, kShadow, 4, 0);  // right edge, row 26
  EXPECT_EQ(screen().At(23, 80).ch, 186);
  CloseWindow();
  CloseWindow();
  EXPECT_EQ(screen().cells, before.cells);
}

TEST_F(WindowStackTest, ThirtyFirstWindowIsRefusedAfterTheMessage) {
  FillWithPattern();
  const Screen original = screen();
  screen().Locate(24, 1);
  // The windows overlap, so the screen comes back only if they are undone in reverse order. With
  // their shadows they reach down to row 18 at most, which leaves the message on row 24 uncovered.
  for (int i = 0; i < kMaxWindows; ++i) OpenShadowed(5 + i % 10, 20 + i, 4, 6);
  EXPECT_EQ(window_stack.depth, kMaxWindows);
  Screen full = screen();

  OpenShadowed(2, 40, 4, 6);
  EXPECT_EQ(window_stack.depth, kMaxWindows);
  EXPECT_EQ(screen().RowText(24).substr(0, 17), "TOO MANY WINDOWS!");
  EXPECT_EQ(screen().cursor_row, 25);
  EXPECT_EQ(screen().cursor_col, 1);
  // Takes the message into the expected screen, so that the comparison shows it is the sole
  // change.
  for (int col = 1; col <= 17; ++col) full.At(24, col) = screen().At(24, col);
  EXPECT_EQ(screen().cells, full.cells);  // nothing drawn

  CloseWindow();  // the refused one: nothing to restore
  EXPECT_EQ(window_stack.depth, kMaxWindows);
  EXPECT_EQ(screen().cells, full.cells);
  for (int i = 0; i < kMaxWindows; ++i) CloseWindow();
  // The message lies outside the windows, so no saved block covers it and it outlasts all the
  // closes.
  Screen expected = original;
  for (int col = 1; col <= 17; ++col) expected.At(24, col) = full.At(24, col);
  EXPECT_EQ(screen().cells, expected.cells);
  EXPECT_EQ(window_stack.depth, 0);
}

TEST_F(WindowStackTest, WindowWhoseBlockWouldPassTheEndOfTheSaveAreaIsRefused) {
  FillWithPattern();
  OpenWindow(1, 1, 25, 80, 7, 7, 2, kShadow, 0, 0);  // words 0-4000
  OpenWindow(1, 1, 24, 80, 7, 7, 2, kShadow, 0, 0);  // words 4001-7841
  EXPECT_EQ(window_stack.depth, 2);
  Screen two_open = screen();

  screen().Locate(10, 10);
  OpenWindow(5, 5, 10, 10, 7, 7, 2, kShadow, 0, 0);  // needs 201 words, 159 are left
  // The two open windows use 4001 + 3841 = 7842 words. This refusal comes from lack of room, with
  // the depth far below kMaxWindows.
  EXPECT_EQ(window_stack.depth, 2);
  EXPECT_EQ(screen().RowText(10).substr(9, 17), "TOO MANY WINDOWS!");
  // It needs just 2 * 3 * 3 + 1 = 19 words. If it were opened, the next CloseWindow would have to
  // undo it while the refused one below still waited for its own close.
  OpenWindow(5, 5, 3, 3, 7, 7, 2, kShadow, 0, 0);  // would fit, but lies inside a refused one
  EXPECT_EQ(window_stack.depth, 2);
  // The first message started at 10, 10 and ended its line, so the second starts at row 11, column
  // 1.
  EXPECT_EQ(screen().RowText(11).substr(0, 17), "TOO MANY WINDOWS!");
  for (int col = 10; col < 27; ++col) two_open.At(10, col) = screen().At(10, col);
  for (int col = 1; col < 18; ++col) two_open.At(11, col) = screen().At(11, col);
  EXPECT_EQ(screen().cells, two_open.cells);  // neither was drawn
  // These two closes answer the two refused openings, so the real windows stay open.
  CloseWindow();
  CloseWindow();
  EXPECT_EQ(window_stack.depth, 2);

  OpenWindow(5, 5, 3, 3, 7, 7, 2, kShadow, 0, 0);  // 19 words fit once the refused are closed
  EXPECT_EQ(window_stack.depth, 3);
  EXPECT_EQ(window_stack.entries[3].save_offset, 7842);
}

TEST_F(WindowStackTest, ClosingWithNoWindowOpenPrintsIdxZeroAndChangesNothingElse) {
  FillWithPattern();
  screen().Locate(3, 4);
  Screen expected = screen();
  CloseWindow();
  // The message is expected in attribute 7, whatever attributes the pattern had put in those
  // cells.
  for (int i = 0; i < 7; ++i) expected.At(3, 4 + i) = Cell{static_cast<std::uint8_t>("IDX = 0"[i]), 7};
  EXPECT_EQ(screen().cells, expected.cells);
  EXPECT_EQ(screen().cursor_row, 4);
  EXPECT_EQ(screen().cursor_col, 1);
  EXPECT_EQ(window_stack.depth, 0);
}

TEST_F(WindowStackTest, TitleAndCentredTextUseTheTopWindow) {
  OpenWindow(3, 19, 5, 43, TextAttr(15, 4), TextAttr(15, 4), 2, kShadow, 0, 0);
  WindowTitle(2, TextAttr(2, 4), "[ ACME ]");      // 19 + 43 \ 2 - 8 \ 2 = 36
  // The text goes on row 3 + 2 = 5, in the window's own colours. Here 38 is twice the left column,
  // added before halving: 40 - 11 = 29.
  CentreInWindow(2, "MXV-ACCOUNTS RECEIVABLE");  // (38 + 43) \ 2 - 23 \ 2 = 29
  OpenWindow(12, 26, 8, 30, TextAttr(15, 5), TextAttr(15, 5), 2, kShadow, 0, 0);
  WindowTitle(2, TextAttr(15, 5), "[ MAIN MENU ]");  // 26 + 15 - 6 = 35

  EXPECT_EQ(screen().RowText(3).substr(35, 8), "[ ACME ]");
  // The column just before the title still shows the border, so the title starts at 36 and not
  // earlier.
  EXPECT_EQ(screen().At(3, 35).ch, 205);
  EXPECT_EQ(screen().At(3, 36).attr, TextAttr(2, 4));
  EXPECT_EQ(screen().RowText(5).substr(28, 23), "MXV-ACCOUNTS RECEIVABLE");
  EXPECT_EQ(screen().At(5, 29).attr, TextAttr(15, 4));
  EXPECT_EQ(screen().At(5, 28).ch, ' ');
  EXPECT_EQ(screen().RowText(12).substr(34, 13), "[ MAIN MENU ]");
  EXPECT_EQ(screen().At(12, 34).ch, 205);
}

}  // namespace
}  // namespace mxv
