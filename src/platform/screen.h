#pragma once
// The 80 x 25 text screen as plain cells: the grid is the truth, displays only show it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mxv {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

// One character cell: a code page 437 byte and a DOS attribute byte (fg | bg << 4 | blink << 7).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape { kUnderline, kBlock };

// The grid, the cursor and the teletype colours. Rows and columns are 1-based.
struct Screen {
  std::array<Cell, kScreenRows * kScreenCols> cells{};
  int cursor_row = 1;
  int cursor_col = 1;  // 81 after text that ended on column 80: the next character wraps (shown on 80)
  bool cursor_visible = true;
  CursorShape cursor_shape = CursorShape::kUnderline;
  std::uint8_t current_attr = 7;  // colours of teletype output

  // The cell at (row, col); both 1-based and inside the screen.
  Cell& At(int row, int col);
  const Cell& At(int row, int col) const;

  // Teletype output: colours, clear, locate and print at the cursor.
  void SetColours(int fg, int bg);  // fg 16-31 gives the blinking form of fg - 16
  void Clear();                     // fills with blanks in current_attr, cursor to 1,1
  void Locate(int row, int col);
  void Print(std::string_view text);  // at the cursor in current_attr; wraps (and scrolls) after column 80
  void PrintLine(std::string_view text);  // Print, then a line break (scrolls from row 25)

  // Direct cell writes: neither the cursor nor current_attr moves.
  void PutText(int row, int col, std::string_view text, std::uint8_t attr);  // clipped at the edge
  void SetAttr(int row, int col, int rows, int cols, std::uint8_t attr);

  // Rows as text (code page 437 bytes), for tests and dumps.
  std::string RowText(int row) const;
};

// The program's one screen.
Screen& screen();

}  // namespace mxv
