#pragma once
// What the record engine needs of SQLite beside the engine itself: statements that finalise
// themselves, the error number of a failure, and the URI that opens a file without creating it.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace mxv {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The statement for sql, or null when it does not prepare (the reason is in db's error).
Statement Prepare(sqlite3* db, const std::string& sql);

// The error number of the connection's last failure (a full disk is kErrorDiskFull); for a
// connection opened on RecordVfsName().
int ErrorNumberOfConnection(sqlite3* db);

// "file:" URI of path, for read-write use of an existing file only (mode=rw never creates).
std::string ExistingFileUri(const std::string& path);

}  // namespace mxv
