/*
 * Checks how TextAttr packs two colours into one attribute value.
 */
#include "ui/text_attr.h"

#include <gtest/gtest.h>

namespace mxv {
namespace {

TEST(TextAttrTest, ForegroundPlusSixteenTimesBackgroundAndBlinkAboveFifteen) {
  struct Case {
    int fg, bg, attr;
  };
  // 20 on 1 is 4 + 16 for blink, so the result is 4 + 16 * 1 + 128 = 148.
  const Case cases[] = {
      {15, 4, 79}, {15, 5, 95}, {15, 2, 47},  {15, 3, 63}, {15, 6, 111},
      {2, 4, 66},  {0, 7, 112}, {7, 0, 7},    {20, 1, 148},  // blinking red on blue
      {16, 0, 128}, {31, 7, 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextAttr(c.fg, c.bg), c.attr) << "TextAttr(" << c.fg << ", " << c.bg << ")";
}

}  // namespace
}  // namespace mxv
