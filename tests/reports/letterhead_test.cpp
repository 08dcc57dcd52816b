// Centring of the statement letterhead: half the length, halves to even.
#include "reports/letterhead.h"

#include <gtest/gtest.h>

#include <string>

namespace mxv {
namespace {

TEST(LetterheadTest, HalfTheLengthRoundsHalvesToEven) {
  struct Case {
    int length, half;
  };
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{5, 2}, Case{7, 4}, Case{9, 4},
                 Case{11, 6}, Case{20, 10}, Case{35, 18}}) {
    EXPECT_EQ(HalfRoundedToEven(c.length), c.half) << c.length;
  }
}

TEST(LetterheadTest, LinesCentreOnColumn40AndTheFooterOn39) {
  EXPECT_EQ(LetterheadIndent("ACME HARDWARE SUPPLY"), 30);
  EXPECT_EQ(FooterIndent("ACME HARDWARE SUPPLY"), 29);
  EXPECT_EQ(LetterheadIndent("Main St"), 36);  // 7 characters: r = 4
  EXPECT_EQ(LetterheadIndent("Suite"), 38);    // 5 characters: r = 2
  EXPECT_EQ(LetterheadIndent(""), 40);
  EXPECT_EQ(FooterIndent(std::string(90, 'x')), 0);  // never a negative count of blanks
}

}  // namespace
}  // namespace mxv
