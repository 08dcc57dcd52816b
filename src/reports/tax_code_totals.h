#pragma once
// The sales tax collected this period, summed by tax code for the sales tax report.
#include <array>
#include <string>

#include "records/period_file.h"

namespace mxv {

inline constexpr int kTaxCodeCount = 100;  // codes 0 to 99

// Sales, taxes and other amounts of taxed charges.
struct TaxAmounts {
  double sales = 0, taxes = 0, other = 0;
};

struct TaxCodeTotals {
  std::array<TaxAmounts, kTaxCodeCount> codes{};
  // Taxed charges whose code reads outside 0 to 99: in no code's entry, but not lost.
  TaxAmounts other_codes;
  bool taxed = false;  // some taxed charge was added
};

// True for an amount that shows as more than nothing in cents: beyond 0.009 either way.
bool IsTaxAmount(double amount);
// The code read as a decimal number (not a number reads 0), to the nearest whole number,
// halves to even; -1 when that is outside 0 to 99.
int TaxCodeIndex(const std::string& tax_code);
// Adds a charge whose tax shows (IsTaxAmount) to its code's entry, or to other_codes, and marks
// the totals taxed; any other record adds nothing.
void AddTaxedCharge(TaxCodeTotals& totals, const PeriodValues& charge);

}  // namespace mxv
