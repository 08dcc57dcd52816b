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
// The width left to the text column beside a figure's column of figure_width: less what the
// figure needs beyond it, so that a list row never cuts a figure's last digits.
int WidthBesideFigure(int width, const std::string& figure, int figure_width);

}  // namespace mxv
