#include "store/sqlite_access.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/io_failure.h"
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

}  // namespace mxv
