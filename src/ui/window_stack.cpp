/*
 * Keeps nested windows as a stack, so that closing one brings back the cells and the cursor
 * position from before it opened. Entries are used from 1 up to depth, and each owns a block of
 * the shared save_area placed after the block of the window below. Windows must therefore close in
 * reverse order of opening. An open that doesn't fit is only counted in refused, and the matching
 * CloseWindow takes that count down without touching the screen.
 */
#include "ui/window_stack.h"

#include <span>

#include "platform/screen.h"
#include "ui/window_kit.h"

namespace mxv {

WindowStack window_stack;
SaveArea save_area{};

namespace {

int CoveredCells(const WindowEntry& w) {
  return WindowCover(w.top, w.left, w.height, w.width, w.shadow_code).Cells();
}

// The block of save_area that belongs to window w.
std::span<std::uint16_t> SaveBlock(const WindowEntry& w) {
  return std::span<std::uint16_t>(save_area).subspan(w.save_offset, CoveredCells(w));
}

void Draw(bool save, std::span<std::uint16_t> block, int row, int col, int height, int width,
          int text_attr, int border_attr, int border_style, int shadow_attr, int shadow_code,
          int explode) {
  // Turns a 1-based position and size into 0-based inclusive corners: column 5 with width 10 gives
  // 4 and 13.
  DrawWindow(save, col - 1, row - 1, col + width - 2, row + height - 2, text_attr, border_attr,
             border_style, explode, shadow_attr, shadow_code, block);
}

// With no window open this is entry 0, which OpenWindow never fills.
const WindowEntry& TopWindow() { return window_stack.entries[window_stack.depth]; }

}  // namespace

void OpenWindow(int row, int col, int height, int width, int text_attr, int border_attr,
                int border_style, int shadow_attr, int shadow_code, int explode) {
  WindowStack& stack = window_stack;
  WindowEntry entry{row, col, height, width, text_attr, shadow_code,
                    screen().cursor_row, screen().cursor_col, 0};
  if (stack.depth > 0) {
    const WindowEntry& below = stack.entries[stack.depth];
    // Blocks are spaced by twice the cell count plus one, though SaveBlock spans one word per
    // cell: after a first window covering 242 cells the next block starts at 485. The limit check
    // below counts the same way.
    entry.save_offset = below.save_offset + 2 * CoveredCells(below) + 1;
  }
  // A refused window stays refused for everything opened inside it, so each CloseWindow still
  // pops the window its caller opened.
  if (stack.refused > 0 || stack.depth >= kMaxWindows ||
      entry.save_offset + 2 * CoveredCells(entry) + 1 > kSaveAreaWords) {
    screen().PrintLine("TOO MANY WINDOWS!");
    ++stack.refused;
    return;
  }
  stack.entries[++stack.depth] = entry;
  Draw(true, SaveBlock(entry), row, col, height, width, text_attr, border_attr, border_style,
       shadow_attr, shadow_code, explode);
}

void CloseWindow() {
  WindowStack& stack = window_stack;
  // Refused windows are the innermost ones, so they are used up before a real window is popped.
  if (stack.refused > 0) {
    --stack.refused;
    return;
  }
  if (stack.depth == 0) {
    screen().PrintLine("IDX = 0");
    return;
  }
  const WindowEntry& top = stack.entries[stack.depth];
  RestoreWindow(top.top, top.left, top.height, top.width, top.shadow_code, SaveBlock(top));
  // Lowering depth leaves the entry in place, so top can still be read for the cursor.
  --stack.depth;
  screen().Locate(top.cursor_row, top.cursor_col);
}

void DrawBox(int row, int col, int height, int width, int text_attr, int border_attr,
             int border_style, int shadow_attr, int shadow_code, int explode) {
  // Nothing is saved or pushed, so CloseWindow won't remove the box and TopWindow doesn't change.
  Draw(false, {}, row, col, height, width, text_attr, border_attr, border_style, shadow_attr,
       shadow_code, explode);
}

void WindowTitle(int position, int attr, const std::string& text) {
  const WindowEntry& w = TopWindow();
  BorderTitle(position, w.top, w.left, w.height, w.width, text, attr);
}

void CentreInWindow(int row_offset, const std::string& text) {
  const WindowEntry& w = TopWindow();
  // The right bound is one past the window's last column, which makes the middle left + width / 2,
  // the same as in BorderTitle, so titles and centred lines align.
  PutTextCentred(w.top + row_offset, w.left, w.left + w.width, text, w.text_attr);
}

}  // namespace mxv
