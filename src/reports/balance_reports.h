#pragma once
// The account balance reports of the period menu: each account's position, in account order.
// None of them changes a record or a status flag.

namespace mxv {

// From a beginning account: previous balance, every posted transaction of the period and the
// new balance per account, with the total receivable.
void PrintDetailedAccounts();
// Every account: previous balance, period charges, period payments and total, with totals.
void PrintSummaryAccounts();
// From a beginning account: the accounts whose 60- and 90-day amounts together exceed the
// minimum asked for, with their count and totals.
void PrintPastDueAccounts();
// From a beginning account: the 30-, 60- and 90-day amounts per account, with totals.
void PrintReceivablesAging();

}  // namespace mxv
