#pragma once
// The charges sub-menu.

namespace mxv {

// Runs the charges menu until its "Main Menu" item (or Esc); follows the sub-menu protocol.
void ChargesMenu();

}  // namespace mxv
