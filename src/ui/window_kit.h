#pragma once
// The text-window kit: framed windows and shadows drawn straight into the screen's cells, with
// the cells they cover saved and restored. Put text and set attribute are Screen::PutText and
// Screen::SetAttr; every kit operation clips at the screen's edge.
#include <cstdint>
#include <span>
#include <string>

namespace mxv {

// The rectangle a window and its shadow cover, 1-based.
struct CoveredArea {
  int top = 0, left = 0, rows = 0, cols = 0;
  int Cells() const { return rows * cols; }
};

// What a window at (top, left) of height x width covers: the frame alone for shadow code 0, else
// height + 1 rows by width + 2 columns, from column left - 2 (odd codes) or left (even codes).
CoveredArea WindowCover(int top, int left, int height, int width, int shadow_code);

// Draws a window whose frame has the 0-based corners (left, top) and (right, bottom): interior
// blanks in text_attr, the frame in border_attr (style 1 single line, any other double line),
// then the shadow in shadow_attr (codes 1-2 recolour, 3-4 █, 5-6 ░, 7-8 ▒, 9-10 ▓; odd codes
// left and below, even right and below). With save set it first copies the covered cells, row
// by row, into save_destination, which must hold WindowCover(...).Cells() words. Windows
// always appear at once, so explode is not used.
void DrawWindow(bool save, int left, int top, int right, int bottom, int text_attr,
                int border_attr, int border_style, int explode, int shadow_attr, int shadow_code,
                std::span<std::uint16_t> save_destination);

// Writes text over the top border of the window at (top, left), centred from column
// left + width \ 2 - len \ 2; every position code is drawn this way.
void BorderTitle(int position, int top, int left, int height, int width, const std::string& text,
                 int attr);

// Writes text on row from column (left_col + right_col) \ 2 - len \ 2.
void PutTextCentred(int row, int left_col, int right_col, const std::string& text, int attr);

// Writes back the cells DrawWindow saved for the window at (top, left) of height x width.
void RestoreWindow(int top, int left, int height, int width, int shadow_code,
                   std::span<const std::uint16_t> save_source);

}  // namespace mxv
