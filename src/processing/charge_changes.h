#pragma once
// Charges-menu item 2: browsing, changing and deleting pending charges.

namespace mxv {

// The charge-change screen loop; a saved change goes on to the charge-entry screen.
void ChargeChanges();

}  // namespace mxv
