#pragma once
// A new, empty store for a data folder.
#include <string>

namespace mxv {

// Creates an empty store (a catalog with no record files) at path, put in place whole. False,
// touching nothing, when something exists there; raises IoFailure when it cannot be made.
bool CreateRecordStore(const std::string& path);

}  // namespace mxv
