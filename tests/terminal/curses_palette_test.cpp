/*
 * Checks how DOS colour numbers map to curses colours and how colour combinations map to pair
 * numbers. The two systems number hues differently: blue is 1 in DOS and 4 in curses, red the
 * reverse, and bright colours add 8 in both, so DOS 12 becomes 9.
 */
#include "terminal/curses_palette.h"

#include <gtest/gtest.h>

#include <curses.h>

#include <set>

namespace mxv {
namespace {

TEST(CursesPalette, DosColoursBecomeTheCursesColoursOfTheSameHue) {
  struct Case { int dos; int curses; };
  const Case cases[] = {
      {0, COLOR_BLACK},       {1, COLOR_BLUE},       {2, COLOR_GREEN},      {3, COLOR_CYAN},
      {4, COLOR_RED},         {5, COLOR_MAGENTA},    {6, COLOR_YELLOW},     {7, COLOR_WHITE},
      {8, 8 + COLOR_BLACK},   {9, 8 + COLOR_BLUE},   {12, 8 + COLOR_RED},   {14, 8 + COLOR_YELLOW},
      {15, 8 + COLOR_WHITE},
  };
  for (const Case& c : cases) EXPECT_EQ(CursesColourOf(c.dos), c.curses) << "DOS colour " << c.dos;
}

TEST(CursesPalette, EveryColourCombinationHasAPairOfItsOwn) {
  std::set<int> pairs;
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      int pair = ColourPairOf(fg, bg);
      EXPECT_TRUE(pair >= 0 && pair < 128) << fg << " on " << bg;
      if (fg < 8) {
        EXPECT_LT(pair, 64) << "an 8-colour terminal has 64 pairs";
      }
      // insert reports false for a repeat, so 16 times 8 combinations must fill 0 to 127 without
      // sharing.
      EXPECT_TRUE(pairs.insert(pair).second) << fg << " on " << bg;
    }
  }
  EXPECT_EQ(ColourPairOf(7, 0), 0);  // the DOS default is the terminal's default pair
}

}  // namespace
}  // namespace mxv
