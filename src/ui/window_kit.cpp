/*
 * Draws framed windows and their shadows cell by cell and can put back what they covered.
 * DrawWindow first packs the covered cells into the caller's buffer, then writes interior, frame
 * and shadow; RestoreWindow unpacks them later. Both take their rectangle from WindowCover and
 * walk it with ForEachCoveredCell, so a restore needs the same position, size and shadow code as
 * the save. Nothing is remembered here between calls: the caller owns the buffer and the numbers.
 */
#include "ui/window_kit.h"

#include <algorithm>
#include <stdexcept>

#include "platform/screen.h"

namespace mxv {

namespace {

bool OnScreen(int row, int col) {
  return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}

// Writes one cell, dropping it when it lies off the screen.
void PutCell(int row, int col, std::uint8_t ch, int attr) {
  if (OnScreen(row, col)) screen().At(row, col) = Cell{ch, static_cast<std::uint8_t>(attr)};
}

struct FrameChars {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};

constexpr FrameChars kSingleLine{218, 191, 192, 217, 179, 196};
constexpr FrameChars kDoubleLine{201, 187, 200, 188, 186, 205};

// The shadow's character for codes 3-10; codes 1-2 keep the characters under the shadow.
std::uint8_t ShadowChar(int shadow_code) {
  static constexpr std::uint8_t kChars[] = {219, 176, 177, 178};
  // Each pair of codes shares a character and differs only in side: 5 and 6 both give index 1,
  // character 176.
  return kChars[(shadow_code - 3) / 2];
}

bool HasShadow(int shadow_code) { return shadow_code >= 1 && shadow_code <= 10; }
bool ShadowOnLeft(int shadow_code) { return shadow_code % 2 == 1; }

void DrawShadowCell(int row, int col, int shadow_attr, int shadow_code) {
  if (!OnScreen(row, col)) return;
  Cell& cell = screen().At(row, col);
  cell.attr = static_cast<std::uint8_t>(shadow_attr);
  if (shadow_code >= 3) cell.ch = ShadowChar(shadow_code);
}

// Two columns beside the window (left for odd codes, right for even) on rows top + 1 to
// top + height, and row top + height over width columns shifted two the same way.
void DrawShadow(int top, int left, int height, int width, int shadow_attr, int shadow_code) {
  // A 4 x 20 window at row 5, column 10 with code 2 gets columns 30-31 on rows 6-9 and columns
  // 12-31 on row 9. This stays inside WindowCover's 5 rows by 22 columns, so a restore removes the
  // shadow too.
  const bool on_left = ShadowOnLeft(shadow_code);
  const int side_col = on_left ? left - 2 : left + width;
  for (int row = top + 1; row <= top + height; ++row)
    for (int col = side_col; col < side_col + 2; ++col)
      DrawShadowCell(row, col, shadow_attr, shadow_code);
  const int bottom_from = on_left ? left - 2 : left + 2;
  for (int col = bottom_from; col < bottom_from + width; ++col)
    DrawShadowCell(top + height, col, shadow_attr, shadow_code);
}

// Calls visit(cell, index) for each on-screen cell of area, index counting row by row over the
// whole area; the words buffer must hold the whole area.
template <typename Visit>
void ForEachCoveredCell(const CoveredArea& area, std::size_t words, Visit visit) {
  // Checked before the first visit, so a short buffer throws with no cell copied or changed.
  if (words < static_cast<std::size_t>(area.Cells()))
    throw std::length_error("window save block too small");
  // The index advances over off-screen cells as well, so a window partly off the screen keeps its
  // layout in the buffer; the words of those cells are left untouched.
  for (int r = 0; r < area.rows; ++r)
    for (int c = 0; c < area.cols; ++c)
      if (OnScreen(area.top + r, area.left + c))
        visit(screen().At(area.top + r, area.left + c), r * area.cols + c);
}

}  // namespace

CoveredArea WindowCover(int top, int left, int height, int width, int shadow_code) {
  // A negative size would make Cells() negative, which turns into a huge count when compared as
  // size_t.
  height = std::max(height, 0);
  width = std::max(width, 0);
  if (!HasShadow(shadow_code)) return {top, left, height, width};
  return {top, ShadowOnLeft(shadow_code) ? left - 2 : left, height + 1, width + 2};
}

void DrawWindow(bool save, int left, int top, int right, int bottom, int text_attr,
                int border_attr, int border_style, int /*explode*/, int shadow_attr,
                int shadow_code, std::span<std::uint16_t> save_destination) {
  // From here on 1-based, as the screen counts.
  const int row1 = top + 1, col1 = left + 1, row2 = bottom + 1, col2 = right + 1;
  // Both corners belong to the window, hence the + 1: left 4 and right 13 become columns 5 to 14,
  // width 10.
  const int height = row2 - row1 + 1, width = col2 - col1 + 1;
  // Must come before any drawing, or the buffer would hold the window itself instead of what lies
  // under it.
  if (save) {
    ForEachCoveredCell(WindowCover(row1, col1, height, width, shadow_code),
                       save_destination.size(), [&](const Cell& cell, int index) {
                         // Character in the low byte, attribute in the high byte: 'A' (65) in
                         // attribute 7 is stored as 0x0741. RestoreWindow splits the word the same
                         // way.
                         save_destination[index] = static_cast<std::uint16_t>(cell.ch | cell.attr << 8);
                       });
  }
  for (int row = row1 + 1; row < row2; ++row)
    for (int col = col1 + 1; col < col2; ++col) PutCell(row, col, ' ', text_attr);
  const FrameChars& frame = border_style == 1 ? kSingleLine : kDoubleLine;
  for (int col = col1 + 1; col < col2; ++col) {
    PutCell(row1, col, frame.horizontal, border_attr);
    PutCell(row2, col, frame.horizontal, border_attr);
  }
  for (int row = row1 + 1; row < row2; ++row) {
    PutCell(row, col1, frame.vertical, border_attr);
    PutCell(row, col2, frame.vertical, border_attr);
  }
  // The edge loops stop short of the corners. In a window one row high both rows coincide, and the
  // bottom corners, written last, are the ones that stay.
  PutCell(row1, col1, frame.top_left, border_attr);
  PutCell(row1, col2, frame.top_right, border_attr);
  PutCell(row2, col1, frame.bottom_left, border_attr);
  PutCell(row2, col2, frame.bottom_right, border_attr);
  if (HasShadow(shadow_code)) DrawShadow(row1, col1, height, width, shadow_attr, shadow_code);
}

void BorderTitle(int /*position*/, int top, int left, int /*height*/, int width,
                 const std::string& text, int attr) {
  const int len = static_cast<int>(text.size());
  // With left 10, width 20 and 5 characters the text starts at 10 + 10 - 2 = 18. It isn't cut to
  // the window: 30 characters would start at column 5, outside the frame.
  screen().PutText(top, left + width / 2 - len / 2, text, static_cast<std::uint8_t>(attr));
}

void PutTextCentred(int row, int left_col, int right_col, const std::string& text, int attr) {
  const int len = static_cast<int>(text.size());
  screen().PutText(row, (left_col + right_col) / 2 - len / 2, text,
                   static_cast<std::uint8_t>(attr));
}

void RestoreWindow(int top, int left, int height, int width, int shadow_code,
                   std::span<const std::uint16_t> save_source) {
  ForEachCoveredCell(WindowCover(top, left, height, width, shadow_code), save_source.size(),
                     [&](Cell& cell, int index) {
                       const std::uint16_t word = save_source[index];
                       cell = Cell{static_cast<std::uint8_t>(word & 0xFF),
                                   static_cast<std::uint8_t>(word >> 8)};
                     });
}

}  // namespace mxv
