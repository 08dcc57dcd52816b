#pragma once
// Amounts as a bookkeeper reads them in a sentence.
#include <string>

namespace mxv {

// The amount to the cent with commas between thousands: "1,750.75", "-12,000.00".
std::string GroupedAmount(double amount);

}  // namespace mxv
