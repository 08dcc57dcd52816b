#include "reports/print_preview.h"

#include <gtest/gtest.h>

#include "platform/key_names.h"

namespace mxv {
namespace {

TEST(PrintPreview, KeysMoveByLinesScreensAndPagesAndNeverPastTheJob) {
  // A job of 150 lines: pages at 0, 66 and 132, the last one 18 lines long.
  const struct {
    std::size_t top;
    Key key;
    std::size_t after;
  } cases[] = {
      {0, keys::kPgDn, 24},      {24, keys::kPgDn, 48},     {48, keys::kPgDn, 66},
      {50, keys::kPgDn, 66},     {132, keys::kPgDn, 132},   {66, keys::kPgUp, 48},
      {70, keys::kPgUp, 66},     {100, keys::kPgUp, 76},    {0, keys::kPgUp, 0},
      {65, keys::kDown, 66},     {149, keys::kDown, 149},   {66, keys::kUp, 65},
      {0, keys::kUp, 0},         {100, keys::kHome, 0},     {100, keys::kCtrlPgUp, 0},
      {0, keys::kEnd, 132},      {0, keys::kCtrlPgDn, 132}, {5, "x", 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MovePreview({c.top, 150}, c.key).top, c.after) << "from line " << c.top;
  EXPECT_EQ(MovePreview({0, 0}, keys::kDown).top, 0u);
}

// A figure too wide for its field makes a line longer than the screen's 80 columns; Right and
// Left move along it, as far as the widest line's last column and back to the first.
TEST(PrintPreview, RightAndLeftMoveAlongLinesWiderThanTheScreen) {
  const struct {
    std::size_t left, width;
    Key key;
    std::size_t after;
  } cases[] = {
      {0, 87, keys::kRight, 7},  {7, 87, keys::kRight, 7}, {7, 87, keys::kLeft, 0},
      {0, 87, keys::kLeft, 0},   {0, 105, keys::kRight, 10}, {10, 105, keys::kRight, 20},
      {20, 105, keys::kRight, 25}, {25, 105, keys::kLeft, 15}, {0, 80, keys::kRight, 0},
      {0, 0, keys::kRight, 0},
  };
  for (const auto& c : cases) {
    const PreviewPosition after = MovePreview({70, 150, c.left, c.width}, c.key);
    EXPECT_EQ(after.left, c.after) << "from column " << c.left << " of " << c.width;
    EXPECT_EQ(after.top, 70u);
  }
  // The status line names the two keys only where they move.
  EXPECT_EQ(PreviewStatusLine({70, 150, 0, 87}, "summary-accounts"),
            " Page 2 of 3  Summary Accounts    \x1b\x1a\x18\x19 PgUp PgDn Home End  P Print  Esc Discard ");
  EXPECT_EQ(PreviewStatusLine({70, 150, 0, 80}, "summary-accounts"),
            " Page 2 of 3  Summary Accounts      \x18\x19 PgUp PgDn Home End  P Print  Esc Discard ");
}

TEST(PrintPreview, TheStatusLineNamesThePageTheReportAndTheKeys) {
  const std::string line = PreviewStatusLine({70, 150}, "customer-listing");
  EXPECT_EQ(line,
            " Page 2 of 3  Customer Listing      \x18\x19 PgUp PgDn Home End  P Print  Esc Discard ");
  EXPECT_EQ(line.size(), 80u);
  EXPECT_EQ(PreviewStatusLine({0, 10}, "a-very-long-report-name-indeed").size(), 80u);
}

}  // namespace
}  // namespace mxv
