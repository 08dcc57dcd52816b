#pragma once
// Charges-menu item 1: new pending charges.

namespace mxv {

// The charge-entry screen loop; returns to the charges menu on Esc at the account prompt.
void ChargeEntry();

}  // namespace mxv
