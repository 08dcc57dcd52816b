/*
 * Draws the box and its text on the screen object, then flushes that to the display before control
 * goes back to the run.
 */
#include "processing/progress_box.h"

#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

void ShowProgressBox(int row, int col, int height, int width, int text_row, int text_col,
                     const std::string& text) {
  constexpr int kAttr = TextAttr(15, 5);
  DrawBox(row, col, height, width, kAttr, kAttr, 2, TextAttr(7, 0), 3, 0);
  screen().PutText(text_row, text_col, text, kAttr);
  // Without a display, the box is only in the screen object.
  if (platform().display) platform().display->Flush(screen());
}

}  // namespace mxv
