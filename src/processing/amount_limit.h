#pragma once
// The largest amount a record may take: what the widest amount field ("########.##") can show.
#include <cmath>

namespace mxv {

inline constexpr double kLargestAmount = 99999999.99;

// True for a finite amount the amount fields can show, either sign.
inline bool IsStorableAmount(double amount) {
  return std::isfinite(amount) && std::fabs(amount) <= kLargestAmount;
}

}  // namespace mxv
