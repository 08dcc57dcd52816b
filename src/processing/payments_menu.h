#pragma once
// The payments sub-menu.

namespace mxv {

// Runs the payments menu until its "Main Menu" item (or Esc); follows the sub-menu protocol.
void PaymentsMenu();

}  // namespace mxv
