#pragma once
// The record files' program-wide state, put back as a fresh process has it.

namespace mxv {

// Closes the record store (ResetStoreState), gives the three files fresh buffers and clears
// the record status, after the platform's state (ResetPlatformState).
void ResetRecordsState();

}  // namespace mxv
