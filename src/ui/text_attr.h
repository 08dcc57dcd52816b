#pragma once
// Colour attributes: fg + 16 * bg, and 112 more (the blink bit) when fg is 16-31.
#include <cstdint>

namespace mxv {

// The attribute of foreground fg (0-31, 16-31 blinking) on background bg (0-7).
constexpr int TextAttr(int fg, int bg) { return fg + 16 * bg + (fg > 15 ? 112 : 0); }

}  // namespace mxv
