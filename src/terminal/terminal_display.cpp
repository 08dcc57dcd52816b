#include "terminal/terminal_display.h"

#include <algorithm>
#include <cstdio>

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "terminal/curses_palette.h"
#include "terminal/terminal_signals.h"

namespace mxv {

TerminalDisplay::TerminalDisplay(const TerminalSession& session) : session_(session) {}

void TerminalDisplay::Flush(const Screen& grid) {
  if (terminal_signals::TakeResized()) Resize();
  if (too_small_) return;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = grid.At(row, col);
      Cell& shown = shown_[(row - 1) * kScreenCols + (col - 1)];
      if (!repaint_ && cell == shown) continue;
      Draw(row, col, cell);
      shown = cell;
    }
  }
  repaint_ = false;
  PlaceCursor(grid);
  refresh();
}

void TerminalDisplay::Draw(int row, int col, const Cell& cell) const {
  const int fg = cell.attr & 15;
  const int bg = (cell.attr >> 4) & 7;
  attr_t attrs = (cell.attr & 0x80) ? A_BLINK : A_NORMAL;
  int pair = ColourPairOf(fg, bg);
  if (!session_.SixteenColours()) {
    pair = ColourPairOf(fg & 7, bg);
    if (fg & 8) attrs |= A_BOLD;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
  cchar_t wide;
  setcchar(&wide, text, attrs, static_cast<short>(pair), nullptr);
  // The n-string form never moves the cursor, so the last cell of the screen cannot scroll it.
  mvwadd_wchnstr(stdscr, row - 1, col - 1, &wide, 1);
}

void TerminalDisplay::PlaceCursor(const Screen& grid) {
  if (!grid.cursor_visible) {
    curs_set(0);
    return;
  }
  const bool block = grid.cursor_shape == CursorShape::kBlock;
  if (session_.CursorStyle()) {
    curs_set(1);
    if (shown_shape_ != grid.cursor_shape) {
      putp(tiparm(session_.CursorStyle(), block ? 2 : 4));
      std::fflush(stdout);  // putp writes through stdio, which curses' own output bypasses
    }
  } else {
    curs_set(block ? 2 : 1);  // "very visible" is the nearest a plain terminal comes to a block
  }
  shown_shape_ = grid.cursor_shape;
  // Teletype output can leave the cursor just past column 80; it shows on the last column.
  move(std::clamp(grid.cursor_row, 1, kScreenRows) - 1, std::clamp(grid.cursor_col, 1, kScreenCols) - 1);
}

void TerminalDisplay::Resize() {
  reset_prog_mode();  // a stop the program could not see (SIGSTOP) leaves the shell's modes
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  clearok(curscr, TRUE);
  erase();
  repaint_ = true;
  too_small_ = LINES < kScreenRows || COLS < kScreenCols;
  if (too_small_) {
    mvaddstr(0, 0, "Please make the terminal at least 80 x 25.");
    refresh();
  }
}

}  // namespace mxv
