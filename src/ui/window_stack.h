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

struct WindowStack {
  std::array<WindowEntry, kMaxWindows + 1> entries{};
  int depth = 0;
};

extern WindowStack window_stack;

// Pushes a framed window at (row, col) of height x width (borders included), saving what it covers.
void OpenWindow(int row, int col, int height, int width, int text_attr, int border_attr,
                int border_style, int shadow_attr, int shadow_code, int explode);
// Pops the top window, restoring the cells it and its shadow covered and the cursor.
void CloseWindow();
// Draws like OpenWindow but saves nothing and leaves the stack alone.
void DrawBox(int row, int col, int height, int width, int text_attr, int border_attr,
             int border_style, int shadow_attr, int shadow_code, int explode);
// Writes text on the top window's top border, centred (position 2).
void WindowTitle(int position, int attr, const std::string& text);
// Writes text centred on row top + row_offset of the top window in its text_attr.
void CentreInWindow(int row_offset, const std::string& text);

}  // namespace mxv
