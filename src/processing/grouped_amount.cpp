/*
 * Formats an amount with two decimals and thousands commas, adding the sign last so that -0.004
 * gives "0.00".
 */
#include "processing/grouped_amount.h"

#include <cstdio>

namespace mxv {

std::string GroupedAmount(double amount) {
  char plain[64];
  std::snprintf(plain, sizeof plain, "%.2f", amount < 0 ? -amount : amount);
  std::string digits(plain);
  const std::size_t point = digits.find('.');
  // 1234567.00 has its point at 7, so commas go in at 4, then 1.
  for (std::size_t i = point; i > 3; i -= 3) digits.insert(i - 3, ",");
  return (amount < 0 && digits != "0.00" ? "-" : "") + digits;
}

}  // namespace mxv
