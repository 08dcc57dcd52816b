/*
 * Draws the coloured box shown during printing, with its messages on rows 13 and 14.
 * StartPrintScreen clears the screen and goes straight on, while WaitUntilReady keeps what lies
 * around the box and stops for a key. Both flush the display before they return to a caller about
 * to print, if there is a display.
 */
#include "reports/print_screens.h"

#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr int kBoxAttr = TextAttr(15, 5);

void DrawPrintingBox() { DrawBox(11, 13, 6, 54, kBoxAttr, kBoxAttr, 2, TextAttr(7, 0), 3, 0); }

}  // namespace

void StartPrintScreen() {
  screen().SetColours(7, 0);
  screen().Clear();
  DrawPrintingBox();
  screen().PutText(13, 15, "               Press  C  to cancel.", kBoxAttr);
  screen().PutText(14, 15, "               PRINTING REPORT...  ", kBoxAttr);
  // Printing waits for no key, so show the box now.
  if (platform().display) platform().display->Flush(screen());
}

ReadyReply WaitUntilReady(std::string_view first_line, std::string_view second_line,
                          std::string_view printing_line) {
  screen().SetColours(7, 0);
  DrawPrintingBox();
  screen().PutText(13, 15, first_line, kBoxAttr);
  screen().PutText(14, 15, second_line, kBoxAttr);
  if (platform().keyboard->ReadKey() == "C") return ReadyReply::kCancelled;
  // Written over the second line, so a caller pads this text to the same length, or the end of the
  // old words could remain.
  screen().PutText(14, 15, printing_line, kBoxAttr);
  if (platform().display) platform().display->Flush(screen());
  return ReadyReply::kGo;
}

void ClearReportScreen() {
  screen().SetColours(7, 0);
  screen().Clear();
}

}  // namespace mxv
