/*
 * Checks the MM-DD-YYYY text DateText makes from a std::tm, and that SystemClock::Today gives the
 * local date in that same form.
 */
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace mxv {
namespace {

TEST(SystemClock, DatesAreMonthDayYearWithLeadingZeros) {
  struct Case { int year, month, day; const char* text; };
  for (Case c : {Case{2026, 1, 5, "01-05-2026"}, Case{1999, 12, 31, "12-31-1999"}, Case{2000, 2, 29, "02-29-2000"}}) {
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    date.tm_year = c.year - 1900;
    date.tm_mon = c.month - 1;
    date.tm_mday = c.day;
    EXPECT_EQ(DateText(date), c.text);
  }
}

TEST(SystemClock, TodayIsTheLocalDate) {
  auto local_date = [] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateText(local);
  };
  // The date is taken on both sides of the call, so a midnight in between does not fail the test.
  const std::string before = local_date();
  const std::string today = SystemClock().Today();
  const std::string after = local_date();
  EXPECT_TRUE(today == before || today == after) << today << " is neither " << before << " nor " << after;
}

}  // namespace
}  // namespace mxv
