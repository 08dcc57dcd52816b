#pragma once
// The platform layer's program-wide state, put back as a fresh process has it.

namespace mxv {

// Blanks the screen grid (cursor, colours and all). The platform in use stays installed: its
// owner takes it away.
void ResetPlatformState();

}  // namespace mxv
