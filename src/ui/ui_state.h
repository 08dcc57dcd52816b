#pragma once
// The window layer's program-wide state, put back as a fresh process has it.

namespace mxv {

// Empties the window stack and its save area and resets the menu parameters, after the
// platform's state (ResetPlatformState).
void ResetUiState();

}  // namespace mxv
