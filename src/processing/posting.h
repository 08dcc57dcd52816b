#pragma once
// Posting the pending charges and payments to the period file and the accounts.

namespace mxv {

struct AccountValues;

// Charges-menu item 5: posts every pending charge as one batch.
void ProcessCharges();
// Payments-menu item 4: posts every pending payment as one batch.
void ProcessPayments();
// Takes a payment off the aged amounts, oldest first, and adds it to period_payments.
void ApplyPaymentToAging(AccountValues& account, double payment);

}  // namespace mxv
