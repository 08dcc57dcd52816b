#pragma once
// The record files' file access: the system's own, through a thin layer that remembers why
// the last write failed (SQLite reports a write error, but asks for errno only after its
// rollback has made further system calls), and that lets tests fail its opens, reads, writes,
// syncs and truncations on purpose (see platform/injected_fault.h).
#include <sqlite3.h>

#include <cstdint>

namespace mxv {

// The name of the file access to give sqlite3_open_v2; registered on first use.
const char* RecordVfsName();

// For crash tests: the process kills itself with SIGKILL just after its nth write, truncation,
// sync or deletion of a record-store file from now on; 0 never (the default).
void KillAfterFileChange(std::uint64_t n);

// The errno of the last failed read, write, truncate, sync or open of a record file (0 when none
// failed since the last call); taking it clears it.
int TakeFileFailureErrno();

}  // namespace mxv
