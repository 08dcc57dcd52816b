#pragma once
// The print preview: a held job shown full screen before it goes to its destination.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/preview_printer.h"

namespace mxv {

// Where the preview stands in a job of total lines: the job's line shown on the top row and its
// column shown in the first screen column. The screen shows up to 24 lines of one page at a
// time, 80 columns of lines up to width columns long.
struct PreviewPosition {
  std::size_t top = 0;
  std::size_t total = 0;
  std::size_t left = 0;
  std::size_t width = 0;
};

// The position after a key: Up/Down a line, PgUp/PgDn a screen (never past a page's start, so
// every page begins a screen), Home or Ctrl-PgUp the first page, End or Ctrl-PgDn the last;
// Right/Left ten columns along lines wider than the screen, as far as the widest line's end.
// Any other key leaves it.
PreviewPosition MovePreview(PreviewPosition at, const Key& key);

// The status line of row 25: "Page 3 of 12", the report's name and the keys (Left and Right
// too when lines are wider than the screen), 80 columns.
std::string PreviewStatusLine(PreviewPosition at, std::string_view job_name);

// Shows job full screen in a window over the screen until P (send: true) or Esc (discard:
// false), then puts the screen back as it was.
bool ShowPrintPreview(const HeldJob& job);

}  // namespace mxv
