#pragma once
// The box that says a batch run stopped with nothing changed, and why.
#include <string>

namespace mxv {

// Shows the two lines in a red box with a tone, waits for a key and clears the screen.
void ShowRunStopped(const std::string& reason, const std::string& outcome);

}  // namespace mxv
