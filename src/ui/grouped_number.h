#pragma once
// Figures for people to read in totals and lists: thousands grouped with commas.
#include <string>

namespace mxv {

// A count with its thousands grouped: 1234 is "1,234".
std::string GroupedCount(long long count);
// A count and its noun, plural but for one: "1,234 CHARGES", "1 CHARGE".
std::string CountOf(long long count, const std::string& noun);
// An amount to the cent with its thousands grouped: -56789 is "-56,789.00".
std::string GroupedAmount(double amount);

}  // namespace mxv
