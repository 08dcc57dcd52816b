#pragma once
// Numbers as the text a form field or prompt starts from, and texts read back as numbers.
#include <string>

namespace mxv {

// The standard number text: blank or "-" sign, the shortest digits that read back as x but at
// most 16 significant, no trailing zeros, no 0 before the point (0.5 is " .5"); from 1E+16 up
// in exponent form (" 1.5E+20"), never for small magnitudes.
std::string StandardNumberText(double x);

// StandardNumberText above 0.999 in magnitude; otherwise " 0.ddd" / "-0.ddd", truncated.
std::string NumberToText(double x);

// The numeric value of a text as BASIC's VAL reads it: leading blanks skipped, an optional
// sign, digits with one point, and an exponent (E or D) when digits follow it; reading stops at
// the first other character. No digits, or a value beyond the range of a double, gives 0.
double TextToNumber(const std::string& text);

// True when the text is a plain decimal number and nothing else: blanks around it, an optional
// sign, digits with at most one point ("12", "-.5", " 0.015 "); false for "", "ABC" or "1.5X".
bool IsNumberText(const std::string& text);

}  // namespace mxv
