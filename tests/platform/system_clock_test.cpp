#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace mxv {
namespace {

TEST(SystemClock, DatesAreMonthDayYearWithLeadingZeros) {
  struct Case { int year, month, day; const char* text; };
  for (Case c : {Case{2026, 1, 5, "01-05-2026"}, Case{1999, 12, 31, "12-31-1999"}, Case{2000, 2, 29, "02-29-2000"}}) {
    std::tm date{};
    date.tm_year = c.year - 1900;
    date.tm_mon = c.month - 1;
    date.tm_mday = c.day;
    EXPECT_EQ(DateText(date), c.text);
  }
}

TEST(SystemClock, TodayHasTheDateForm) {
  EXPECT_TRUE(std::regex_match(SystemClock().Today(), std::regex("(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-20[0-9]{2}")));
}

}  // namespace
}  // namespace mxv
