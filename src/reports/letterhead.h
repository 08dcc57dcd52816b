#pragma once
// Centring of the statement letterhead lines on the 80-column page.
#include <string_view>

namespace mxv {

// Half a length taken to the nearest whole number, halves to even (7 -> 4, 5 -> 2).
int HalfRoundedToEven(int length);
// Leading blanks of a centred letterhead line: 40 - r, r = HalfRoundedToEven(length), at least 0.
int LetterheadIndent(std::string_view line);
// Leading blanks of the footer line: 39 - r, at least 0.
int FooterIndent(std::string_view line);

}  // namespace mxv
