#pragma once
// A data folder of the older layout (one database per record file) moved into a new store.
#include <optional>
#include <string>
#include <vector>

#include "platform/io_failure.h"
#include "store/record_engine.h"

namespace mxv {

// The older-layout record files that lie in folder (regular files by their names).
std::vector<std::string> OlderLayoutFilesIn(const std::string& folder);

// Rolls back in place whatever batch a crash left unfinished in the folder's older files, then
// copies all of them into a new store beside them in one batch and puts it in place (the files
// themselves are renamed once the store is first opened). kOpen when the store is there; a file
// that is not ours, or held by another process, moves nothing. A disk failure is kept in failure.
OpenOutcome MoveOlderLayout(const std::string& folder, const std::vector<std::string>& names,
                            std::optional<IoFailure>& failure);

}  // namespace mxv
