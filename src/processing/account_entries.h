#pragma once
// Accounts-menu item 1: entering, changing and deleting accounts.

namespace mxv {

// The account screen loop: an account number, then the new-account or the account-change
// form; returns to the accounts menu on Esc at the account-number prompt.
void AccountEntriesAndChanges();

}  // namespace mxv
