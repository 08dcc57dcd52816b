#pragma once
// The accounts sub-menu.

namespace mxv {

// Runs the accounts menu until its "Main Menu" item (or Esc); follows the sub-menu protocol.
void AccountsMenu();

}  // namespace mxv
