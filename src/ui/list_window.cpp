/*
 * Runs a list of choices in a window until Enter returns the chosen row's mark or Esc returns
 * nothing. RunListWindow alternates between drawing and reading a key, and passes movement keys to
 * ListView, which keeps copies of the rows on show and goes back to the source when the page has
 * to change. The source holds one position, so each lookup seeks first, and moving back past the
 * top of the page rescans from the start. This needs marks that are distinct and rise in byte
 * order.
 */
#include "ui/list_window.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/key_names.h"
#include "platform/screen.h"
#include "ui/help_window.h"
#include "ui/text_attr.h"
#include "ui/window_kit.h"

namespace mxv {

namespace {

constexpr int kTop = 3, kLeft = 7, kHeight = 20, kWidth = 67;
constexpr int kFindRow = kTop + 1, kHeadingRow = kTop + 2, kFirstRow = kTop + 3;
// The frame spans rows 3 to 22, list rows begin at 6 and the foot sits at 21, so a page of more
// than 15 rows would run into the foot.
constexpr int kFootRow = kTop + kHeight - 2;
constexpr int kTextCol = kLeft + 2;
constexpr int kWindowAttr = TextAttr(15, 3);
constexpr int kBarAttr = TextAttr(0, 7);
constexpr unsigned char kEnterCode = 13, kEscCode = 27, kBackspaceCode = 8;
// std::string compares bytes as unsigned, so 0xFF ranks above the rest.
const std::string kAfterEverything(16, '\xFF');  // sorts after every mark
const std::string kLegend = " ENTER = CHOOSE   ESC = CANCEL   F1 = HELP ";

struct Row {
  std::string mark, text;
};

// The page of rows on show and the highlight, kept in step with the source.
class ListView {
 public:
  explicit ListView(ListSource& source) : source_(source) {}

  // The page that starts at the first row at or after mark, filled up from before it at the end.
  void Start(const std::string& mark) {
    page_ = From(mark, kListRows, false);
    const std::vector<Row> before =
        Before(page_.empty() ? kAfterEverything : page_.front().mark, kListRows - Size());
    // If a page holds 10 rows and only 3 lie at or after mark, 7 are put before them and the
    // highlight is index 7, the first row at or after mark. With none at or after it, the last row
    // before mark is highlighted; an empty list gives -1, raised to 0 below.
    highlight_ = page_.empty() ? static_cast<int>(before.size()) - 1 : static_cast<int>(before.size());
    page_.insert(page_.begin(), before.begin(), before.end());
    highlight_ = std::max(highlight_, 0);
  }

  void Down() {
    if (highlight_ + 1 < Size()) {
      ++highlight_;
    } else if (!page_.empty()) {
      // At the bottom row the page scrolls by one and the highlight keeps its index, so the bar
      // stays on the same screen line.
      const std::vector<Row> next = From(page_.back().mark, 1, true);
      if (next.empty()) return;
      page_.erase(page_.begin());
      page_.push_back(next.front());
    }
  }

  void Up() {
    if (highlight_ > 0) {
      --highlight_;
    } else if (!page_.empty()) {
      const std::vector<Row> previous = Before(page_.front().mark, 1);
      if (previous.empty()) return;
      page_.insert(page_.begin(), previous.front());
      if (Size() > kListRows) page_.pop_back();
    }
  }

  void PageDown() {
    if (page_.empty()) return;
    const std::vector<Row> next = From(page_.back().mark, kListRows, true);
    if (next.empty()) {
      highlight_ = Size() - 1;
      return;
    }
    page_.insert(page_.end(), next.begin(), next.end());
    // Keeps the last full page: 10 rows with 4 more appended lose their first 4. The page never
    // gets shorter here, so the unchanged highlight still points at a row.
    page_.erase(page_.begin(), page_.end() - std::min(Size(), kListRows));
  }

  void PageUp() {
    if (page_.empty()) return;
    const std::vector<Row> previous = Before(page_.front().mark, kListRows);
    if (previous.empty()) {
      highlight_ = 0;
      return;
    }
    page_.insert(page_.begin(), previous.begin(), previous.end());
    page_.resize(static_cast<std::size_t>(std::min(Size(), kListRows)));
  }

  void Home() {
    page_ = From("", kListRows, false);
    highlight_ = 0;
  }

  void End() {
    page_ = Before(kAfterEverything, kListRows);
    highlight_ = std::max(Size() - 1, 0);
  }

  const std::vector<Row>& page() const { return page_; }
  int highlight() const { return highlight_; }

 private:
  int Size() const { return static_cast<int>(page_.size()); }

  // Up to n rows from the first at or after mark (strictly after when after is set).
  std::vector<Row> From(const std::string& mark, int n, bool after) {
    std::vector<Row> rows;
    bool on = source_.SeekAtOrAfter(mark);
    // The step past mark is taken only if its row is still there; otherwise the seek has already
    // landed on a later row, and stepping would skip it.
    if (on && after && source_.Mark() == mark) on = source_.Next();
    for (; on && static_cast<int>(rows.size()) < n; on = source_.Next())
      rows.push_back({source_.Mark(), source_.Text()});
    return rows;
  }

  // Up to n rows just before mark, in order: the source is read from its start, as it reads
  // only forward, keeping the marks alone until the rows are known.
  std::vector<Row> Before(const std::string& mark, int n) {
    std::deque<std::string> marks;
    if (n <= 0) return {};
    // The deque slides along the last n marks: with n = 3 and rows A to F, asking before F ends
    // with C, D, E, and From then reads three rows starting at C.
    for (bool on = source_.SeekAtOrAfter(""); on && source_.Mark() < mark; on = source_.Next()) {
      if (static_cast<int>(marks.size()) == n) marks.pop_front();
      marks.push_back(source_.Mark());
    }
    if (marks.empty()) return {};
    return From(marks.front(), static_cast<int>(marks.size()), false);
  }

  ListSource& source_;
  std::vector<Row> page_;
  int highlight_ = 0;
};

void Draw(const ListView& view, const ListWindowText& text, bool filters,
          const std::string& filter) {
  Screen& s = screen();
  const auto attr = static_cast<std::uint8_t>(kWindowAttr);
  const std::string blank(kWidth - 2, ' ');
  // Clears the inside first, so that a longer row or filter from the last drawing leaves no tail.
  for (int row = kTop + 1; row < kTop + kHeight - 1; ++row) s.PutText(row, kLeft + 1, blank, attr);
  if (filters) s.PutText(kFindRow, kTextCol, "FIND: " + filter, static_cast<std::uint8_t>(TextAttr(14, 3)));
  s.PutText(kHeadingRow, kTextCol, text.heading.substr(0, kListTextWidth), attr);
  const std::vector<Row>& page = view.page();
  if (page.empty()) s.PutText(kFirstRow, kTextCol, text.empty, attr);
  for (std::size_t i = 0; i < page.size(); ++i)
    s.PutText(kFirstRow + static_cast<int>(i), kTextCol, page[i].text.substr(0, kListTextWidth), attr);
  if (!page.empty())
    s.SetAttr(kFirstRow + view.highlight(), kLeft + 1, 1, kWidth - 2,
              static_cast<std::uint8_t>(kBarAttr));
  s.PutText(kFootRow, kTextCol, text.foot.substr(0, kListTextWidth), attr);
  s.cursor_visible = filters;
  // "FIND: " takes 6 columns from column 9, so after typing AB the cursor stands at column 17.
  s.Locate(kFindRow, kTextCol + 6 + static_cast<int>(filter.size()));
}

HelpText ListHelp(const ListWindowText& text, bool filters) {
  HelpText help{"HELP", {}};
  if (!text.purpose.empty()) help.lines.insert(help.lines.end(), {text.purpose, ""});
  help.lines.insert(help.lines.end(), {"UP, DOWN      move the bar", "PGUP, PGDN    a screen up or down",
                                       "HOME, END     the first or the last",
                                       "ENTER         choose the one under the bar",
                                       "ESC           close the list, choosing none"});
  if (filters)
    help.lines.insert(help.lines.end(), {"Typing finds: the list keeps those whose number or",
                                         "name holds what is typed.  BACKSPACE rubs out."});
  return help;
}

}  // namespace

std::optional<std::string> RunListWindow(ListSource& source, const ListWindowText& text,
                                         const std::string& start_mark) {
  Screen& s = screen();
  const Screen before = s;
  DrawWindow(false, kLeft - 1, kTop - 1, kLeft + kWidth - 2, kTop + kHeight - 2, kWindowAttr,
             kWindowAttr, 2, 0, TextAttr(7, 0), 3, {});
  BorderTitle(2, kTop, kLeft, kHeight, kWidth, "[ " + text.title + " ]", kWindowAttr);
  BorderTitle(2, kTop + kHeight - 1, kLeft, kHeight, kWidth, kLegend, kWindowAttr);

  const bool filters = source.Filters();
  std::string filter;
  // Set before the first rows are read, so that they match the empty FIND line.
  if (filters) source.SetFilter(filter);
  ListView view(source);
  view.Start(start_mark);
  std::optional<std::string> chosen;
  for (;;) {
    Draw(view, text, filters, filter);
    const Key key = ReadKeyOfferingHelp([&] { return ListHelp(text, filters); });
    if (key == keys::kDown) view.Down();
    else if (key == keys::kUp) view.Up();
    else if (key == keys::kPgDn) view.PageDown();
    else if (key == keys::kPgUp) view.PageUp();
    else if (key == keys::kHome) view.Home();
    else if (key == keys::kEnd) view.End();
    // Movement keys are longer than one byte and have been dealt with above; going round again
    // redraws the page.
    if (key.size() != 1) continue;
    const auto c = static_cast<unsigned char>(key[0]);
    if (c == kEscCode) break;
    if (c == kEnterCode) {
      if (view.page().empty()) continue;
      chosen = view.page()[static_cast<std::size_t>(view.highlight())].mark;
      break;
    }
    if (!filters) continue;
    if (c == kBackspaceCode) {
      if (filter.empty()) continue;
      filter.pop_back();
    } else if (c >= 32 && c != 127 && c != 255 && static_cast<int>(filter.size()) < kWidth - 12) {
      // The filter stops at 67 - 12 = 55 characters, which keeps the cursor at column 70 or less,
      // inside the border at 73.
      filter += static_cast<char>(c);
    } else {
      continue;
    }
    source.SetFilter(filter);
    // The page still holds rows read under the old filter, so it is read again from the first
    // match.
    view.Home();
  }
  s = before;
  return chosen;
}

}  // namespace mxv
