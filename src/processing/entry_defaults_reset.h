#pragma once
// The entry defaults a charges or payments menu starts from each time it is shown.
#include <string>

namespace mxv {

// Today's date and the given description; the reference is left as it is.
void ResetEntryDefaults(const std::string& description);

}  // namespace mxv
