#include "processing/run_total_box.h"

#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/text_attr.h"
#include "ui/window_kit.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {
constexpr int kAttr = TextAttr(15, 2);
// Below the box the run showed while it worked, which stays in view.
constexpr int kTop = 17, kLeft = 13, kWidth = 54;
}  // namespace

void ShowRunTotal(const RunTotal& total) {
  const int height = static_cast<int>(total.lines.size()) + 5;
  DrawBox(kTop, kLeft, height, kWidth, kAttr, kAttr, 2, TextAttr(7, 0), 3, 0);
  for (std::size_t i = 0; i < total.lines.size(); ++i)
    PutTextCentred(kTop + 2 + static_cast<int>(i), kLeft, kLeft + kWidth - 1,
                   total.lines[i].substr(0, kWidth - 4), kAttr);
  PutTextCentred(kTop + height - 2, kLeft, kLeft + kWidth - 1, "Press any key to continue.",
                 TextAttr(14, 2));
  screen().cursor_visible = false;
  platform().keyboard->ReadKey();
}

}  // namespace mxv
