#pragma once
// Payments-menu item 1: new pending payments.

namespace mxv {

// The payment-entry screen loop; returns to the payments menu on Esc at the account prompt.
void PaymentEntry();

}  // namespace mxv
