#pragma once
// Numbers as the text a form field or prompt starts from.
#include <string>

namespace mxv {

// The standard number text: blank or "-" sign, at most 16 significant digits, no trailing
// zeros, no 0 before the point (0.5 is " .5").
std::string StandardNumberText(double x);

// StandardNumberText above 0.999 in magnitude; otherwise " 0.ddd" / "-0.ddd", truncated.
std::string NumberToText(double x);

// The numeric value of a text as BASIC's VAL reads it: leading blanks skipped, an optional
// sign, digits and one point; reading stops at the first other character (0 when none).
double TextToNumber(const std::string& text);

}  // namespace mxv
