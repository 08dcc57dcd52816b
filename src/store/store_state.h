#pragma once
// The record store's program-wide state, put back as a fresh process has it.

namespace mxv {

// Closes every record file (an unfinished batch rolled back) and forgets the last failed
// write. Never raises.
void ResetStoreState();

}  // namespace mxv
