#pragma once
// Dates as the transactions store them.
#include <string>

namespace mxv {

// MM-DD-YYYY as MM-DD-YY: the month, the day and the year's last two digits.
std::string ShortDate(const std::string& long_date);

}  // namespace mxv
