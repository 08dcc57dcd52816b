/*
 * Puts up a box with a reason and an outcome, then holds the program until a key is read and
 * blanks the screen.
 */
#include "processing/run_stopped_box.h"

#include "platform/platform.h"
#include "processing/entry_helpers.h"
#include "platform/screen.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

void ShowRunStopped(const std::string& reason, const std::string& outcome) {
  // Rows 17 to 21: the three texts fill the rows between the borders.
  DrawBox(17, 23, 5, 50, TextAttr(15, 4), TextAttr(15, 4), 2, TextAttr(7, 0), 3, 0);
  SoundShortTone();
  screen().PutText(18, 25, reason, TextAttr(15, 4));
  screen().PutText(19, 25, outcome, TextAttr(15, 4));
  screen().PutText(20, 25, "Press any key to continue.", TextAttr(15, 4));
  platform().keyboard->ReadKey();
  screen().SetColours(7, 0);
  screen().Clear();
}

}  // namespace mxv
