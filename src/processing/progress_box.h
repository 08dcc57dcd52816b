#pragma once
// The box a batch run shows while it works through its records.
#include <string>

namespace mxv {

// Draws a shadowed box at (row, col) of height x width with text at (text_row, text_col), all
// bright white on magenta, and shows it at once: the run waits for no key until it is over.
void ShowProgressBox(int row, int col, int height, int width, int text_row, int text_col,
                     const std::string& text);

}  // namespace mxv
