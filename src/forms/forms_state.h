#pragma once
// The forms layer's program-wide state, put back as a fresh process has it.

namespace mxv {

// Clears the form state, the forms' values, the entry defaults and the chosen account, after
// the state of the windows and the record files (ResetUiState, ResetRecordsState).
void ResetFormsState();

}  // namespace mxv
