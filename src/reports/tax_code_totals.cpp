/*
 * Adds taxed charges up by tax code, with a separate entry for codes that fit none.
 */
#include "reports/tax_code_totals.h"

#include <cmath>

#include "ui/number_text.h"

namespace mxv {

bool IsTaxAmount(double amount) { return amount > 0.009 || amount < -0.009; }

int TaxCodeIndex(const std::string& tax_code) {
  const double code = std::nearbyint(TextToNumber(tax_code));  // rounds halves to even
  // "2.5" gives 2 and "99.5" rounds to 100, so -1; written as a negation, the test turns away NaN
  // too.
  if (!(code >= 0 && code < kTaxCodeCount)) return -1;
  return static_cast<int>(code);
}

void AddTaxedCharge(TaxCodeTotals& totals, const PeriodValues& charge) {
  if (charge.type != "C" || !IsTaxAmount(charge.tax_amount)) return;
  const int index = TaxCodeIndex(charge.tax_code);
  TaxAmounts& entry = index < 0 ? totals.other_codes : totals.codes[index];
  entry.sales += charge.amount;
  entry.taxes += charge.tax_amount;
  entry.other += charge.other_amount;
  totals.taxed = true;
}

}  // namespace mxv
