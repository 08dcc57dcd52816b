#pragma once
// What the reports that go account by account read alike: the accounts from a position on, and
// an account's balance and period records.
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

// Calls visit with each account from the positioned one (record_status 0 when there is one) to
// the end of the file, in key order: Get Next after each, keyed by its number. Stops as soon as
// visit answers false and answers false then. visit must not move the account file's cursor or
// buffers.
bool ForEachAccountFromPosition(const std::function<bool(const AccountValues&)>& visit);

// Calls f with each period record of account_no, in file order: Get Equal, then Get Next while
// the record's account number is not greater. Uses the period file's cursor and buffers, so f
// must not move them.
void ForEachPeriodRecordOf(const std::string& account_no,
                           const std::function<void(const PeriodValues&)>& f);

}  // namespace mxv
