/*
 * Makes an empty file, then has SQLite fill it with the schema in one transaction. Any failure
 * after the file exists removes it again and raises IoFailure, so a later attempt isn't blocked by
 * a half-made file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_failure.h"
#include "store/record_engine.h"
#include "store/record_file_format.h"
#include "store/record_vfs.h"
#include "store/sqlite_access.h"

namespace mxv {

bool CreateRecordFile(const std::string& path, const RecordFileKind& kind) {
  // O_EXCL: an existing file is never touched, even one that appears after a caller checked.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    RaiseErrno(errno, "creating " + path);
  }
  // Closed before SQLite opens the file, as closing any descriptor drops the process's POSIX locks
  // on it.
  close(fd);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(ExistingFileUri(path).c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, RecordVfsName());
  if (rc == SQLITE_OK) {
    const std::string script = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN;\n" +
                               RecordFileSchema(kind.record_length, kind.duplicates) + "COMMIT;";
    rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) rc = sqlite3_close(db);
  if (rc != SQLITE_OK) {
    // Number and message are read before the connection that holds them is closed.
    int number = db != nullptr ? ErrorNumberOfConnection(db) : kErrorOther;
    std::string reason = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    unlink(path.c_str());
    throw IoFailure(number, "creating " + path + ": " + reason);
  }
  return true;
}

}  // namespace mxv
