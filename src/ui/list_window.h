#pragma once
// A window of rows to pick one from: moved through with the arrow and page keys, narrowed by
// typing when its source filters, chosen with Enter. Rows are read forward from their source a
// screenful at a time, so a long list costs no more than its pages.
#include <optional>
#include <string>

namespace mxv {

// The rows of a list in the order of their marks (compared byte by byte), read forward only.
class ListSource {
 public:
  virtual ~ListSource() = default;
  // To the first row whose mark is at or after mark ("" for the very first); false when none.
  virtual bool SeekAtOrAfter(const std::string& mark) = 0;
  // To the row after the current one; false past the last.
  virtual bool Next() = 0;
  // The current row's mark (unique in the list) and its text as shown.
  virtual std::string Mark() const = 0;
  virtual std::string Text() const = 0;
  // When filtering, typed characters narrow the rows to those the filter text finds.
  virtual bool Filters() const { return false; }
  virtual void SetFilter(const std::string& /*filter*/) {}
};

// The words of a list window: its title, the line over the rows, the line under them, the
// line shown when there are no rows, and the help window's purpose line.
struct ListWindowText {
  std::string title;
  std::string heading;
  std::string foot;
  std::string empty;
  std::string purpose;
};

inline constexpr int kListRows = 15;     // rows shown at once
inline constexpr int kListTextWidth = 63;  // a row's text is cut here

// Shows the list with the highlight on the first row at or after start_mark (the last row when
// none is); Up, Down, PgUp, PgDn, Home and End move, Enter answers the mark of the row under
// the highlight, Esc answers none. The screen is as it was when the window closes.
std::optional<std::string> RunListWindow(ListSource& source, const ListWindowText& text,
                                         const std::string& start_mark);

}  // namespace mxv
