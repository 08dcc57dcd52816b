#pragma once
// What the balance reports and the statements read alike from an account and its period records.
#include <functional>
#include <string>

#include "records/account_file.h"
#include "records/period_file.h"

namespace mxv {

// The aged amount before this period's payments were taken off:
// balance_60 + balance_30 + balance_90 + period_payments.
double PreviousBalance(const AccountValues& account);

// A posted charge ("C") counts tax + amount + other; any other type counts -amount.
double SignedValue(const PeriodValues& record);

// Calls f with each period record of account_no, in file order: Get Equal, then Get Next while
// the record's account number is not greater. Uses the period file's cursor and buffers, so f
// must not move them.
void ForEachPeriodRecordOf(const std::string& account_no,
                           const std::function<void(const PeriodValues&)>& f);

}  // namespace mxv
