/*
 * Drops binary noise from amounts by a round trip through decimal text.
 */
#include "platform/written_amount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mxv {

double AsWritten(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", amount);
  return std::strtod(text, nullptr);
}

bool IsWholeCents(double amount) {
  // Scaled first, then rounded: 2.675 becomes 267.5, which differs from its nearest whole number.
  const double cents = AsWritten(amount * 100);
  return cents == std::nearbyint(cents);
}

}  // namespace mxv
