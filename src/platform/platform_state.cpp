/*
 * Overwrites the shared screen grid with a default-constructed one, leaving platform() alone.
 */
#include "platform/platform_state.h"

#include "platform/screen.h"

namespace mxv {

void ResetPlatformState() { screen() = Screen{}; }

}  // namespace mxv
