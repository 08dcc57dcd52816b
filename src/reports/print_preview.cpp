/*
 * Shows a held job full screen and answers whether to send it. ShowPrintPreview repeats three
 * steps: draw, read a key, and let MovePreview turn the old position into the new one. The
 * position is passed by value, so the movement and status line functions need neither the screen
 * nor the job. Lines count from 0 and fall into pages of kPage lines; a screen never mixes two
 * pages.
 */
#include "reports/print_preview.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/key_names.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "reports/report_frame.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr std::size_t kViewRows = kScreenRows - 1;  // row 25 is the status line
constexpr std::size_t kPage = kPageLength;
const std::uint8_t kPaperAttr = TextAttr(0, 7);
const std::uint8_t kBeyondPageAttr = TextAttr(7, 0);
const std::uint8_t kStatusAttr = TextAttr(14, 1);
constexpr std::size_t kSideStep = 10;

std::size_t PageStart(std::size_t line) { return line - line % kPage; }
// One past the page's last line, cut short on a partial last page: top 70 in a job of 100 lines
// gives 100, not 132.
std::size_t PageEnd(PreviewPosition at) { return std::min(PageStart(at.top) + kPage, at.total); }
// Rounds up, so 67 lines make 2 pages; an empty job still counts as one, for "Page 1 of 1".
std::size_t PageCount(std::size_t total) { return std::max<std::size_t>(1, (total + kPage - 1) / kPage); }
std::size_t LastPageStart(std::size_t total) { return total == 0 ? 0 : PageStart(total - 1); }
// The farthest first column: the one that shows the widest line's end in the last screen column.
std::size_t LastLeft(PreviewPosition at) { return at.width > kScreenCols ? at.width - kScreenCols : 0; }

// Columns up to a line's last character: a figure too wide for its field makes it longer than 80.
std::size_t WidestLine(const std::vector<std::string>& lines) {
  std::size_t widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, line.find_last_not_of(' ') + 1);  // npos + 1 is 0
  return widest;
}

// "customer-listing" as "Customer Listing".
std::string ShownName(std::string_view job_name) {
  std::string shown;
  bool word_start = true;
  for (char c : job_name) {
    if (c == '-' || c == '_') {
      shown += ' ';
      word_start = true;
    } else {
      shown += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      word_start = false;
    }
  }
  return shown;
}

void Draw(const HeldJob& job, PreviewPosition at) {
  const std::size_t end = PageEnd(at);
  for (std::size_t row = 0; row < kViewRows; ++row) {
    const std::size_t line = at.top + row;
    const int screen_row = static_cast<int>(row) + 1;
    const bool on_page = line < end;
    // The page test comes before the index, so rows beyond the job never read job.lines. The
    // reference keeps the chosen temporary alive.
    const std::string& printed = on_page ? job.lines[line] : std::string();
    // substr throws when its start lies past the end, so a line that ends left of the view becomes
    // empty instead.
    std::string text = at.left < printed.size() ? printed.substr(at.left) : std::string();
    // Pads or cuts to the full screen width, so the row overwrites what the previous draw left
    // there.
    text.resize(kScreenCols, ' ');
    screen().PutText(screen_row, 1, text, on_page ? kPaperAttr : kBeyondPageAttr);
  }
  screen().PutText(kScreenRows, 1, PreviewStatusLine(at, job.name), kStatusAttr);
}

}  // namespace

PreviewPosition MovePreview(PreviewPosition at, const Key& key) {
  if (at.total == 0) return at;
  const std::size_t start = PageStart(at.top);
  if (key == keys::kDown) {
    if (at.top + 1 < at.total) ++at.top;
  } else if (key == keys::kUp) {
    if (at.top > 0) --at.top;
  } else if (key == keys::kPgDn) {
    const std::size_t next = std::min(at.top + kViewRows, PageEnd(at));
    if (next < at.total) at.top = next;
  } else if (key == keys::kPgUp) {
    if (at.top > start) {
      at.top = std::max(start, at.top - std::min(at.top, kViewRows));
    } else if (start > 0) {  // the last screen of the page before
      at.top = start - kPage + (kPage - 1) / kViewRows * kViewRows;
    }
  } else if (key == keys::kHome || key == keys::kCtrlPgUp) {
    at.top = 0;
  } else if (key == keys::kEnd || key == keys::kCtrlPgDn) {
    at.top = LastPageStart(at.total);
  } else if (key == keys::kRight) {
    // For a width of 95 the farthest column is 15, so two presses give 10 and then 15; lines that
    // fit the screen stay at 0.
    at.left = std::min(at.left + kSideStep, LastLeft(at));
  } else if (key == keys::kLeft) {
    at.left -= std::min(at.left, kSideStep);
  }
  return at;
}

std::string PreviewStatusLine(PreviewPosition at, std::string_view job_name) {
  const std::string page = " Page " + std::to_string(PageStart(at.top) / kPage + 1) + " of " +
                           std::to_string(PageCount(at.total));
  const std::string keys_text = std::string(LastLeft(at) > 0 ? "\x1b\x1a" : "") +
                                "\x18\x19 PgUp PgDn Home End  P Print  Esc Discard ";
  std::string name = ShownName(job_name);
  // The 4 covers the two blanks before the name and at least two after it. " Page 3 of 12" (13)
  // and the keys without side arrows (44) leave 19 columns for the name.
  const std::size_t room = kScreenCols - page.size() - keys_text.size() - 4;
  if (name.size() > room) name.resize(room);
  std::string line = page + "  " + name;
  line.resize(kScreenCols - keys_text.size(), ' ');
  return line + keys_text;
}

bool ShowPrintPreview(const HeldJob& job) {
  // Read before the preview hides the cursor and put back after the window closes, whichever key
  // ended the loop.
  const bool cursor_was_visible = screen().cursor_visible;
  OpenWindow(1, 1, kScreenRows, kScreenCols, kPaperAttr, kPaperAttr, 2, 0, 0, 0);
  screen().cursor_visible = false;
  PreviewPosition at{0, job.lines.size(), 0, WidestLine(job.lines)};
  bool send = false;
  for (;;) {
    Draw(job, at);
    const Key key = platform().keyboard->ReadKey();
    if (key == keys::kEsc) break;
    if (key == "P" || key == "p") {
      send = true;
      break;
    }
    at = MovePreview(at, key);
  }
  CloseWindow();
  screen().cursor_visible = cursor_was_visible;
  return send;
}

}  // namespace mxv
