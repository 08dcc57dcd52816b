/*
 * Keeps the character grid and cursor that the program draws on. Print and PrintLine write at the
 * cursor and scroll, while PutText and SetAttr write cells directly and clip at the edges.
 */
#include "platform/screen.h"

#include <algorithm>

namespace mxv {

// Unchecked, so callers must stay in range; row 2, column 1 is index 80.
Cell& Screen::At(int row, int col) { return cells[(row - 1) * kScreenCols + (col - 1)]; }
const Cell& Screen::At(int row, int col) const {
  return cells[(row - 1) * kScreenCols + (col - 1)];
}

void Screen::SetColours(int fg, int bg) {
  // Example: fg 20 on bg 1 gives 4 + 16 = 20, and the blink bit makes it 148.
  int attr = (fg & 15) + 16 * (bg & 7);
  if (fg > 15) attr |= 0x80;
  current_attr = static_cast<std::uint8_t>(attr);
}

void Screen::Clear() {
  cells.fill(Cell{' ', current_attr});
  cursor_row = 1;
  cursor_col = 1;
}

void Screen::Locate(int row, int col) {
  cursor_row = std::clamp(row, 1, kScreenRows);
  cursor_col = std::clamp(col, 1, kScreenCols);
}

// Moves the cursor to the start of the next row, scrolling the screen up from the last row.
static void LineBreak(Screen& s) {
  s.cursor_col = 1;
  if (s.cursor_row < kScreenRows) {
    ++s.cursor_row;
    return;
  }
  // Moves rows 2-25 up one; the cursor stays on row 25.
  std::copy(s.cells.begin() + kScreenCols, s.cells.end(), s.cells.begin());
  std::fill(s.cells.end() - kScreenCols, s.cells.end(), Cell{' ', s.current_attr});
}

void Screen::Print(std::string_view text) {
  for (char c : text) {
    // Wrapping waits for the next character, so PrintLine with exactly 80 characters from column 1
    // breaks the line once, not twice.
    if (cursor_col > kScreenCols) LineBreak(*this);
    At(cursor_row, cursor_col) = Cell{static_cast<std::uint8_t>(c), current_attr};
    ++cursor_col;
  }
}

void Screen::PrintLine(std::string_view text) {
  Print(text);
  LineBreak(*this);
}

void Screen::PutText(int row, int col, std::string_view text, std::uint8_t attr) {
  if (row < 1 || row > kScreenRows) return;
  for (char c : text) {
    if (col > kScreenCols) break;
    // Characters left of column 1 are skipped but still counted: "ABCD" at column -1 shows "CD".
    if (col >= 1) At(row, col) = Cell{static_cast<std::uint8_t>(c), attr};
    ++col;
  }
}

void Screen::SetAttr(int row, int col, int rows, int cols, std::uint8_t attr) {
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c)
      if (r >= 1 && r <= kScreenRows && c >= 1 && c <= kScreenCols) At(r, c).attr = attr;
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (int c = 1; c <= kScreenCols; ++c) text += static_cast<char>(At(row, c).ch);
  return text;
}

Screen& screen() {
  static Screen the_screen;
  return the_screen;
}

}  // namespace mxv
