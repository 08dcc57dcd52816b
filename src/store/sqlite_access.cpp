#include "store/sqlite_access.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "store/record_vfs.h"

namespace mxv {

Statement Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

int Run(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

bool QueryInt(sqlite3* db, const std::string& sql, std::int64_t& value) {
  Statement statement = Prepare(db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  value = sqlite3_column_int64(statement.get(), 0);
  return true;
}

bool QueryText(sqlite3* db, const std::string& sql, std::string& value) {
  Statement statement = Prepare(db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  const unsigned char* text = sqlite3_column_text(statement.get(), 0);
  value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  return true;
}

sqlite3* OpenRecordConnection(const std::string& path, std::optional<IoFailure>& failure) {
  sqlite3* db = nullptr;
  // One thread uses the connection: no mutex around every call.
  if (sqlite3_open_v2(ExistingFileUri(path).c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                      RecordVfsName()) != SQLITE_OK) {
    if (db != nullptr) OutcomeOfOpenFailure(db, path, failure);
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // Exclusive: the files are held from their first use to the close; applies to later attaches.
  if (Run(db, "PRAGMA locking_mode = EXCLUSIVE") != SQLITE_OK) {
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

int ErrorNumberOfConnection(sqlite3* db) {
  int write_errno = TakeFileFailureErrno();
  switch (sqlite3_extended_errcode(db) & 0xff) {
    case SQLITE_FULL:
      return kErrorDiskFull;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: {
      // The system's own reason, when it gave one (a file-size limit is EFBIG, a full disk ENOSPC).
      int err = write_errno != 0 ? write_errno : sqlite3_system_errno(db);
      return err != 0 ? ErrorNumberOfErrno(err) : kErrorOther;
    }
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return ErrorNumberOfErrno(EACCES);
    default:
      return kErrorOther;
  }
}

OpenOutcome OutcomeOfOpenFailure(sqlite3* db, const std::string& path,
                                 std::optional<IoFailure>& failure) {
  int rc = sqlite3_errcode(db) & 0xff;
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return OpenOutcome::kLocked;
  // A full disk or a folder that may not be written is no reason to call the file missing.
  if (rc == SQLITE_FULL || rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN || rc == SQLITE_READONLY ||
      rc == SQLITE_PERM) {
    const int number = ErrorNumberOfConnection(db);
    if (!failure) failure.emplace(number, "opening " + path + ": " + sqlite3_errmsg(db));
  }
  return OpenOutcome::kForeign;
}

OpenOutcome TakeDatabase(sqlite3* db, const std::string& schema, const std::string& path,
                         std::optional<IoFailure>& failure) {
  // A rollback journal (not WAL), which lies beside the database under its name, so that a
  // copy or a move of the folder takes an unfinished batch's undo with it.
  std::string mode;
  if (!QueryText(db, "PRAGMA " + schema + ".journal_mode = DELETE", mode))
    return OutcomeOfOpenFailure(db, path, failure);
  if (mode != "delete") return OpenOutcome::kForeign;
  if (Run(db, "PRAGMA " + schema + ".synchronous = FULL") != SQLITE_OK)
    return OutcomeOfOpenFailure(db, path, failure);
  // Taking the lock now stops a second program at its open; reading the file here also rolls
  // back a batch that a crash left unfinished.
  OpenOutcome outcome = OpenOutcome::kOpen;
  if (Run(db, "BEGIN EXCLUSIVE") != SQLITE_OK || Run(db, "COMMIT") != SQLITE_OK)
    outcome = OutcomeOfOpenFailure(db, path, failure);
  if (!sqlite3_get_autocommit(db)) Run(db, "ROLLBACK");
  return outcome;
}

std::string ExistingFileUri(const std::string& path) {
  std::string absolute = path;
  if (char* resolved = realpath(path.c_str(), nullptr)) {
    absolute = resolved;
    std::free(resolved);
  }
  std::string uri = "file:";
  for (unsigned char c : absolute) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?mode=rw";
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) RaiseErrno(errno, "opening " + folder);
  int failed = fsync(fd) != 0 ? errno : 0;
  close(fd);
  if (failed != 0) RaiseErrno(failed, "flushing " + folder);
}

}  // namespace mxv
