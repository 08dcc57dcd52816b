/*
 * Pins the exact text that numbers turn into and the values that text reads back as. Tables of
 * cases drive four of the tests; the last one chains both directions and expects the same double.
 * Comparisons are exact, with no tolerance, so a change in the last digit fails.
 */
#include "ui/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mxv {
namespace {

// Used in both directions: text is the expected output when a number is written and the input when
// one is read.
struct NumberCase {
  double x;
  const char* text;
};

TEST(NumberTextTest, NumberToTextGivesThreeTruncatedDecimalsBelowOneAndTheStandardTextAbove) {
  // The fixed form ends at 0.999, not at 1: 0.999 gives " 0.999", but 0.9990234375 already takes
  // the standard form, without the zero before the point.
  const NumberCase cases[] = {
      {0, " 0.000"},
      {0.5, " 0.500"},
      {0.125, " 0.125"},
      {0.75, " 0.750"},
      {0.0625, " 0.062"},  // truncated, not rounded
      {-0.25, "-0.250"},
      {-0.0009765625, "-0.000"},  // the sign survives
      {0.9990234375, " .9990234375"},
      {1, " 1"},
      {12.5, " 12.5"},
      {-3, "-3"},
      {0.999, " 0.999"},
      {-0.999, "-0.999"},
      {0.01, " 0.010"},
      {1e-9, " 0.000"},  // tiny magnitudes stay in fixed form, so they truncate to zero
      {-1e-300, "-0.000"},
      {24, " 24"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(NumberToText(c.x), c.text) << c.x;
}

TEST(NumberTextTest, StandardNumberTextIsTheShortestFormOfAtMostSixteenDigits) {
  const NumberCase cases[] = {
      {2, " 2"},
      {1234.5, " 1234.5"},
      {-17.25, "-17.25"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {100, " 100"},
      {0.015, " .015"},
      {0.1 + 0.2, " .3"},                      // 0.30000000000000004 at 17 digits
      {1.0 / 3, " .3333333333333333"},         // 16 digits
      {2.0 / 3, " .6666666666666666"},         // the double lies below two thirds
      {7.6377461897661405, " 7.637746189766141"},  // rounded up at the 16th
      {123456789.125, " 123456789.125"},
      {9999999999999998, " 9999999999999998"},
      {1e-5, " .00001"},
      {-1.5e-7, "-.00000015"},
      {1e16, " 1E+16"},
      {-2.5e20, "-2.5E+20"},
      {123456789012345678.0, " 1.234567890123457E+17"},
      {1e300, " 1E+300"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(StandardNumberText(c.x), c.text) << c.x;
}

TEST(NumberTextTest, TextToNumberReadsAsBasicValDoes) {
  // Reading stops at the first character that cannot continue the number and keeps what came
  // before: "12E+" gives 12, since no digit follows the exponent's sign.
  const NumberCase cases[] = {
      {0, ""},
      {0, "abc"},
      {0.015, ".015"},
      {12.5, "   12.50"},
      {-3, "-3"},
      {4, "+4"},
      {-0.5, " -.5"},
      {1.2, "1.2.3"},
      {12, "12abc"},
      {12, "12 34"},
      {0, "-"},
      {0, "."},
      {0, "- 5"},
      {5, "5."},
      {1000, "1E3"},
      {0.025, "2.5d-2"},
      {1e16, " 1E+16"},
      {12, "12E"},
      {12, "12E+"},
      {12, "12Ex"},
      {0, "1E999"},  // beyond the range of a double
      {0, "E5"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(TextToNumber(c.text), c.x) << '"' << c.text << '"';
}

TEST(NumberTextTest, IsNumberTextTakesAPlainDecimalNumberAndNothingElse) {
  // Stricter than TextToNumber, which reads "12abc" as 12 and "1E3" as 1000; both are refused
  // here.
  for (const char* text : {"0", "12", ".015", " 0.015 ", "-3", "+4", " -.5", "5.", "0.99"})
    EXPECT_TRUE(IsNumberText(text)) << '"' << text << '"';
  for (const char* text :
       {"", "   ", "abc", "ABC", "-", ".", "- 5", "1.2.3", "12abc", "12 34", "1E3", "O.5", "1,5"})
    EXPECT_FALSE(IsNumberText(text)) << '"' << text << '"';
}

TEST(NumberTextTest, StandardNumberTextReadsBackAsTheSameNumber) {
  // These values survive sixteen digits. 0.1 + 0.2 would not: it is written " .3" and reads back
  // as a different double.
  for (double x : {0.0, 0.015, -1234.56, 0.1, 123456.78, 1e-10, 5e-324, 1e308,
                   -2.5e17, 9007199254740991.0}) {
    SCOPED_TRACE(StandardNumberText(x));
    EXPECT_EQ(TextToNumber(StandardNumberText(x)), x);
  }
}

}  // namespace
}  // namespace mxv
