#pragma once
// The DOS text palette on curses colours: DOS counts 1 blue, 4 red, 6 brown; curses 1 red,
// 4 blue, 3 yellow.

namespace mxv {

// The curses colour of DOS palette colour 0-15 (8-15 become curses' bright colours 8-15).
int CursesColourOf(int dos_colour);

// The colour pair of DOS foreground fg (0-15, or 0-7 on an 8-colour terminal) on background
// bg (0-7). Light grey on black, the DOS default, is pair 0; the others are 1-127.
int ColourPairOf(int fg, int bg);

// Defines every colour pair ColourPairOf gives (curses must be started with colours).
void DefineColourPairs(bool sixteen_colours);

}  // namespace mxv
