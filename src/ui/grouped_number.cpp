#include "ui/grouped_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mxv {

namespace {

// digits (no sign) with a comma before each group of three from the right.
std::string Group(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string GroupedCount(long long count) {
  const std::string digits = std::to_string(count < 0 ? -count : count);
  return (count < 0 ? "-" : "") + Group(digits);
}

std::string CountOf(long long count, const std::string& noun) {
  return GroupedCount(count) + " " + noun + (count == 1 ? "" : "S");
}

std::string GroupedAmount(double amount) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::fabs(amount));
  const std::string fixed = text;
  const std::size_t point = fixed.find('.');
  // A figure that rounds to zero cents carries no sign.
  const bool negative = amount < 0 && fixed.find_first_not_of("0.") != std::string::npos;
  return (negative ? "-" : "") + Group(fixed.substr(0, point)) + fixed.substr(point);
}

int WidthBesideFigure(int width, const std::string& figure, int figure_width) {
  return std::max(0, width - std::max(0, static_cast<int>(figure.size()) - figure_width));
}

}  // namespace mxv
