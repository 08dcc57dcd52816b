#pragma once
// The customer listing: every account with its address, aged balance and comments.

namespace mxv {

// Accounts-menu item 2: prints every account in account-number order and the count of accounts.
void PrintCustomerListing();

}  // namespace mxv
