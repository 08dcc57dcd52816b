#pragma once
// Whole-program runs killed with SIGKILL part-way through a batch, to prove that a restart
// finds every file as it was before the batch or as it is after it.
#include <cstdint>
#include <string>

#include "support/scenario.h"

namespace mxv::test {

// The bytes the folder's rollback journals hold: they grow from the first write of a batch.
std::uintmax_t JournalBytes(const DataFolder& folder);

// Runs the program with the keys and kills it once the journals hold at least kill_at bytes
// (or after 90 seconds); true when it was killed, false when it ended first.
bool RunAndKill(const DataFolder& folder, const std::string& keys, std::uintmax_t kill_at);

}  // namespace mxv::test
