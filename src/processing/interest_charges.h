#pragma once
// The monthly interest (late) charges run.

namespace mxv {

// Charges-menu item 3: one pending interest charge per qualifying account, as one batch.
void CreateInterestCharges();

}  // namespace mxv
