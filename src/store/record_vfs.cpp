#include "store/record_vfs.h"

#include <signal.h>

#include <cerrno>

namespace mxv {

namespace {

int file_failure_errno = 0;
std::uint64_t changes_before_kill = 0;  // the changes left before the kill; 0: never

// A crash test's kill, just after the change that it names; passes rc on.
int CountChange(int rc) {
  if (changes_before_kill != 0 && --changes_before_kill == 0) raise(SIGKILL);
  return rc;
}

// Our file object, with the system's own file object right after it.
struct RecordFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* real_vfs = nullptr;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<RecordFile*>(file)->real; }

int Noted(int rc) {
  if (rc != SQLITE_OK) file_failure_errno = (rc & 0xff) == SQLITE_FULL ? ENOSPC : errno;
  return rc;
}

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  errno = 0;
  return CountChange(Noted(Real(file)->pMethods->xWrite(Real(file), data, amount, offset)));
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  errno = 0;
  return CountChange(Noted(Real(file)->pMethods->xTruncate(Real(file), size)));
}
int Sync(sqlite3_file* file, int flags) {
  errno = 0;
  return CountChange(Noted(Real(file)->pMethods->xSync(Real(file), flags)));
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1: no shared memory and no memory mapping, which a rollback journal never needs.
const sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* ours = reinterpret_cast<RecordFile*>(file);
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  errno = 0;
  int rc = Noted(real_vfs->xOpen(real_vfs, name, ours->real, flags, out_flags));
  ours->base.pMethods = ours->real->pMethods != nullptr ? &kMethods : nullptr;
  return rc;
}

// Deleting a journal is the moment a batch commits: it counts as a change.
int Delete(sqlite3_vfs*, const char* name, int sync_folder) {
  return CountChange(real_vfs->xDelete(real_vfs, name, sync_folder));
}

}  // namespace

const char* RecordVfsName() {
  static const char* name = [] {
    real_vfs = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs = *real_vfs;
    vfs.zName = "mxv-records";
    vfs.szOsFile = static_cast<int>(sizeof(RecordFile)) + real_vfs->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
  }();
  return name;
}

void KillAfterFileChange(std::uint64_t n) { changes_before_kill = n; }

int TakeFileFailureErrno() {
  int err = file_failure_errno;
  file_failure_errno = 0;
  return err;
}

}  // namespace mxv
