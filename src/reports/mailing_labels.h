#pragma once
// Mailing labels on continuous stock of 6 lines per label.

namespace mxv {

// Accounts-menu item 3: one label per account from a chosen account number on, except those
// whose label_flag is "N".
void PrintLabels();

}  // namespace mxv
