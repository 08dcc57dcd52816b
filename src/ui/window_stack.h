#pragma once
// The stack of pop-up windows that save and restore the cells they cover, and unsaved boxes.
#include <array>
#include <cstdint>
#include <string>

namespace mxv {

inline constexpr int kMaxWindows = 30;
inline constexpr int kSaveAreaWords = 8001;

struct WindowEntry {
  int top = 0, left = 0, height = 0, width = 0;
  int text_attr = 0;
  int shadow_code = 0;
  int cursor_row = 1, cursor_col = 1;
  int save_offset = 0;
};

// Entry depth is the top window; entry 0 is not used.
struct WindowStack {
  std::array<WindowEntry, kMaxWindows + 1> entries{};
  int depth = 0;
  int refused = 0;  // windows refused above the top one; their CloseWindow calls come first
};

// One saved cell a word (character low byte, attribute high byte). Window k + 1's block starts
// 2 x cells + 1 words after window k's.
using SaveArea = std::array<std::uint16_t, kSaveAreaWords>;

extern WindowStack window_stack;
extern SaveArea save_area;

// Pushes a framed window at (row, col) of height x width (borders included), saving what it
// covers. With 30 windows open, a block that would not fit in save_area, or a window already
// refused beneath, it prints "TOO MANY WINDOWS!" and draws nothing.
void OpenWindow(int row, int col, int height, int width, int text_attr, int border_attr,
                int border_style, int shadow_attr, int shadow_code, int explode);
// Pops the top window, restoring the cells it and its shadow covered and the cursor; a refused
// window is popped without drawing. With none open it prints "IDX = 0".
void CloseWindow();
// Draws like OpenWindow but saves nothing and leaves the stack alone.
void DrawBox(int row, int col, int height, int width, int text_attr, int border_attr,
             int border_style, int shadow_attr, int shadow_code, int explode);
// Writes text on the top window's top border, centred (position 2).
void WindowTitle(int position, int attr, const std::string& text);
// Writes text centred on row top + row_offset of the top window in its text_attr.
void CentreInWindow(int row_offset, const std::string& text);

}  // namespace mxv
