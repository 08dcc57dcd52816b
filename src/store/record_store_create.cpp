#include "store/record_store_create.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_failure.h"
#include "store/record_file_format.h"
#include "store/sqlite_access.h"

namespace mxv {

namespace {

// The folder of a store's path ("." when it names none).
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool CreateRecordStore(const std::string& path) {
  // Made under a name of its own and linked into place, so that a store under its real name is
  // always whole and one that appears meanwhile is never replaced.
  const std::string building = path + "-new";
  unlink((building + "-journal").c_str());
  unlink(building.c_str());
  int fd = open(building.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) RaiseErrno(errno, "creating " + building);
  close(fd);
  std::optional<IoFailure> open_failure;
  sqlite3* db = OpenRecordConnection(building, open_failure);
  if (db == nullptr) {
    unlink(building.c_str());
    if (open_failure) throw *open_failure;
  }
  int rc = db == nullptr ? SQLITE_CANTOPEN
                         : Run(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN;\n" +
                                       RecordStoreSchema("main") + "COMMIT;");
  if (rc != SQLITE_OK) {
    int number = db != nullptr ? ErrorNumberOfConnection(db) : kErrorOther;
    std::string reason = db != nullptr ? sqlite3_errmsg(db) : "cannot be opened";
    sqlite3_close_v2(db);
    unlink(building.c_str());
    throw IoFailure(number, "creating " + path + ": " + reason);
  }
  sqlite3_close_v2(db);
  const int linked = link(building.c_str(), path.c_str()) == 0 ? 0 : errno;
  unlink(building.c_str());
  if (linked == EEXIST) return false;
  if (linked != 0) RaiseErrno(linked, "creating " + path);
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace mxv
