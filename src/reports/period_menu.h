#pragma once
// The period-to-date sub-menu: period reports, statements and the period close.

namespace mxv {

// Runs the period menu until its "Main Menu" item (or Esc); follows the sub-menu protocol.
void PeriodMenu();

}  // namespace mxv
