#pragma once
// Payments-menu item 2: browsing, changing and deleting pending payments.

namespace mxv {

// The payment-change screen loop; a saved change goes on to the payment-entry screen.
void PaymentChanges();

}  // namespace mxv
