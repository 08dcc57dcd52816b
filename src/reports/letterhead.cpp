/*
 * Works out how many blanks centre a line, never fewer than 0.
 */
#include "reports/letterhead.h"

#include <algorithm>

namespace mxv {

int HalfRoundedToEven(int length) {
  // For 11 the half is 5, odd, so 5.5 goes up to 6; for 9 it is 4, even, so 4.5 stays at 4.
  int half = length / 2;
  return length % 2 != 0 && half % 2 != 0 ? half + 1 : half;
}

int LetterheadIndent(std::string_view line) {
  return std::max(0, 40 - HalfRoundedToEven(static_cast<int>(line.size())));
}

int FooterIndent(std::string_view line) {
  return std::max(0, 39 - HalfRoundedToEven(static_cast<int>(line.size())));
}

}  // namespace mxv
