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
constexpr std::size_t kTextWidth = kWidth - 4;

// The lines as the box shows them: one too long for it is broken at its last double blank (else
// its last blank) that lets the first part fit, so no figure loses its last digits.
std::vector<std::string> BoxLines(const std::vector<std::string>& lines) {
  std::vector<std::string> shown;
  for (std::string line : lines) {
    while (line.size() > kTextWidth) {
      std::size_t gap = line.rfind("  ", kTextWidth);
      if (gap == std::string::npos || gap == 0) gap = line.rfind(' ', kTextWidth);
      if (gap == std::string::npos || gap == 0) break;
      shown.push_back(line.substr(0, gap));
      line.erase(0, line.find_first_not_of(' ', gap));
    }
    shown.push_back(line.substr(0, kTextWidth));
  }
  return shown;
}
}  // namespace

void ShowRunTotal(const RunTotal& total) {
  const std::vector<std::string> lines = BoxLines(total.lines);
  const int height = static_cast<int>(lines.size()) + 5;
  DrawBox(kTop, kLeft, height, kWidth, kAttr, kAttr, 2, TextAttr(7, 0), 3, 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
    PutTextCentred(kTop + 2 + static_cast<int>(i), kLeft, kLeft + kWidth - 1, lines[i], kAttr);
  PutTextCentred(kTop + height - 2, kLeft, kLeft + kWidth - 1, "Press any key to continue.",
                 TextAttr(14, 2));
  screen().cursor_visible = false;
  platform().keyboard->ReadKey();
}

}  // namespace mxv
