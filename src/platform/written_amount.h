#pragma once
// Amounts as they are written in decimals, not as their binary value falls.

namespace mxv {

// The amount rounded to the 15 decimal digits a double holds reliably: a product or sum a hair
// off a half cent or a whole unit (0.015 * 37 just below 0.555) is the amount it stands for.
double AsWritten(double amount);

// True for an amount of whole cents once written so (77.24000000000001 is; 2.675 is not).
bool IsWholeCents(double amount);

}  // namespace mxv
