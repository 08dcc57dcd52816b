// The list window over a source read forward only: where each moving key leaves the bar, the
// filter, and the screen put back as it was.
#include "ui/list_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ui/grouped_number.h"
#include "ui_test_fixture.h"

namespace mxv {
namespace {

// Rows R001 to R040 (mark and text alike); the filter keeps those whose text holds it.
class CountingSource : public ListSource {
 public:
  bool SeekAtOrAfter(const std::string& mark) override {
    at_ = 0;
    while (at_ < kRows && Row(at_) < mark) ++at_;
    return Skip();
  }
  bool Next() override {
    ++at_;
    return Skip();
  }
  std::string Mark() const override { return Row(at_); }
  std::string Text() const override { return Row(at_); }
  bool Filters() const override { return true; }
  void SetFilter(const std::string& filter) override { filter_ = filter; }

 private:
  static constexpr int kRows = 40;
  static std::string Row(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "R%03d", i + 1);
    return text;
  }
  bool Skip() {
    while (at_ < kRows && Row(at_).find(filter_) == std::string::npos) ++at_;
    return at_ < kRows;
  }
  int at_ = 0;
  std::string filter_;
};

class ListWindowTest : public UiTest {
 protected:
  std::optional<std::string> Run(const std::string& start, const std::string& keys) {
    h.keyboard.Add(keys);
    CountingSource source;
    return RunListWindow(source, {"ROWS", "MARK", "", "NONE", ""}, start);
  }
};

TEST_F(ListWindowTest, EachKeyLeavesTheBarWhereAListWouldBeExpectedTo) {
  struct Case {
    const char* start;
    const char* keys;
    const char* chosen;
  };
  const Case cases[] = {
      {"", "{Enter}", "R001"},
      {"R010", "{Enter}", "R010"},
      {"R0105", "{Enter}", "R011"},  // the nearest after what was typed
      {"R999", "{Enter}", "R040"},   // past the last: the last
      {"", "{Down}{Down}{Enter}", "R003"},
      {"", "{Up}{Enter}", "R001"},  // no wrapping round
      {"R020", "{Up}{Enter}", "R019"},  // above the first row shown
      {"", "{PgDn}{Enter}", "R016"},
      {"", "{PgDn}{PgDn}{Enter}", "R026"},  // the last page is a whole one
      {"", "{PgDn}{PgDn}{PgDn}{Enter}", "R040"},
      {"R030", "{PgUp}{Enter}", "R015"},
      {"R005", "{PgUp}{Enter}", "R001"},
      {"", "{End}{Enter}", "R040"},
      {"", "{End}{Up}{Enter}", "R039"},
      {"", "{End}{Down}{Enter}", "R040"},
      {"", "{End}{PgUp}{Enter}", "R025"},
      {"R030", "{Home}{Enter}", "R001"},
      {"", "3{Enter}", "R003"},  // typing narrows to the rows holding it
      {"", "3{Down}{Down}{Enter}", "R023"},
      {"", "3{End}{Enter}", "R039"},
      {"", "3x\b{Down}{Enter}", "R013"},  // Backspace widens again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.keys);
    EXPECT_EQ(Run(c.start, c.keys), std::optional<std::string>(c.chosen));
  }
}

TEST_F(ListWindowTest, EscChoosesNoneAndEnterOnAnEmptyListWaits) {
  EXPECT_EQ(Run("", "{Down}{Esc}"), std::nullopt);
  EXPECT_EQ(Run("", "zz{Enter}\b\b{Enter}"), std::optional<std::string>("R001"));
}

TEST_F(ListWindowTest, TheScreenIsAsItWasWhenTheWindowCloses) {
  FillWithPattern();
  screen().cursor_row = 13;
  screen().cursor_col = 40;
  const Screen before = screen();
  // Typing starts the list again from its first row found.
  EXPECT_EQ(Run("R020", "{PgDn}4{F1}x{Enter}"), std::optional<std::string>("R004"));
  EXPECT_EQ(screen().cells, before.cells);
  EXPECT_EQ(screen().cursor_row, 13);
  EXPECT_EQ(screen().cursor_col, 40);
  EXPECT_EQ(screen().cursor_visible, before.cursor_visible);
}

TEST(GroupedNumberTest, ThousandsAreGroupedAndCentsRounded) {
  EXPECT_EQ(GroupedCount(0), "0");
  EXPECT_EQ(GroupedCount(999), "999");
  EXPECT_EQ(GroupedCount(1234), "1,234");
  EXPECT_EQ(GroupedCount(1234567), "1,234,567");
  EXPECT_EQ(GroupedAmount(56789), "56,789.00");
  EXPECT_EQ(GroupedAmount(-1234.5), "-1,234.50");
  EXPECT_EQ(GroupedAmount(999.999), "1,000.00");
  EXPECT_EQ(GroupedAmount(-0.001), "0.00");  // no sign on what shows as nothing
  EXPECT_EQ(CountOf(1, "CHARGE"), "1 CHARGE");
  EXPECT_EQ(CountOf(10000, "ACCOUNT"), "10,000 ACCOUNTS");
}

}  // namespace
}  // namespace mxv
