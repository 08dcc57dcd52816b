#pragma once
// What the record engine needs of SQLite beside the engine itself: statements that finalise
// themselves, connections on the record files' file access, the error number of a failure, and
// the URI that opens a file without creating it.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/io_failure.h"
#include "store/record_engine.h"

namespace mxv {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The statement for sql, or null when it does not prepare (the reason is in db's error).
Statement Prepare(sqlite3* db, const std::string& sql);
// Runs sql (one or more statements) to its end; SQLITE_OK or the failing result code.
int Run(sqlite3* db, const std::string& sql);
// The first column of sql's first row; false when it fails or gives no row.
bool QueryInt(sqlite3* db, const std::string& sql, std::int64_t& value);
bool QueryText(sqlite3* db, const std::string& sql, std::string& value);

// Opens the existing database at path on the record files' file access, for one thread, each
// file held exclusively from its first use to the close; nullptr when it does not open, with a
// disk that failed or refused the open kept in failure (see OutcomeOfOpenFailure).
sqlite3* OpenRecordConnection(const std::string& path, std::optional<IoFailure>& failure);

// The error number of the connection's last failure (a full disk is kErrorDiskFull); for a
// connection opened on RecordVfsName().
int ErrorNumberOfConnection(sqlite3* db);

// What the connection's last failure means for an open of path: held by another process, or
// no database of ours; a disk that is full or may not be written is kept in failure, to be
// raised once the open is undone.
OpenOutcome OutcomeOfOpenFailure(sqlite3* db, const std::string& path,
                                 std::optional<IoFailure>& failure);

// Gives the database attached as schema a rollback journal and full syncs and takes its lock;
// reading it on the way rolls back a batch that a crash left unfinished beside it.
OpenOutcome TakeDatabase(sqlite3* db, const std::string& schema, const std::string& path,
                         std::optional<IoFailure>& failure);

// "file:" URI of path, for read-write use of an existing file only (mode=rw never creates).
std::string ExistingFileUri(const std::string& path);

// Flushes a folder's entries (a rename or a new name in it) to the disk; raises IoFailure.
void SyncFolder(const std::string& folder);

}  // namespace mxv
