#include "terminal/curses_palette.h"

#include <curses.h>

namespace mxv {

int CursesColourOf(int dos_colour) {
  static constexpr int kBase[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return kBase[dos_colour & 7] + (dos_colour & 8);
}

// Flipping the low bits of fg puts light grey (7) on black at pair 0, which
// assume_default_colors sets even on terminals with only 64 pairs.
int ColourPairOf(int fg, int bg) { return ((fg ^ 7) << 3) | (bg & 7); }

void DefineColourPairs(bool sixteen_colours) {
  assume_default_colors(CursesColourOf(7), CursesColourOf(0));
  for (int fg = 0; fg < (sixteen_colours ? 16 : 8); ++fg)
    for (int bg = 0; bg < 8; ++bg)
      if (int pair = ColourPairOf(fg, bg); pair != 0)
        init_pair(static_cast<short>(pair), static_cast<short>(CursesColourOf(fg)),
                  static_cast<short>(CursesColourOf(bg)));
}

}  // namespace mxv
