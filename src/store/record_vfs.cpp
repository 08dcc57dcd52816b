#include "store/record_vfs.h"

#include <signal.h>

#include <cerrno>

#include "platform/injected_fault.h"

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

// A test's failure of a call: the result the system's own file access gives for err (a write
// to a full disk is SQLITE_FULL, every other failure its I/O error), noted as a real one is.
int Injected(int err, int io_error) {
  errno = err;
  return Noted(err == ENOSPC && io_error == SQLITE_IOERR_WRITE ? SQLITE_FULL : io_error);
}

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  if (int err = InjectedFault(FileCall::kRead)) return Injected(err, SQLITE_IOERR_READ);
  errno = 0;
  const int rc = Real(file)->pMethods->xRead(Real(file), data, amount, offset);
  // A read past the end is no failure: SQLite asks for whole pages of a shorter file.
  return rc == SQLITE_IOERR_SHORT_READ ? rc : Noted(rc);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (int err = InjectedFault(FileCall::kWrite)) return Injected(err, SQLITE_IOERR_WRITE);
  errno = 0;
  return CountChange(Noted(Real(file)->pMethods->xWrite(Real(file), data, amount, offset)));
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (int err = InjectedFault(FileCall::kTruncate)) return Injected(err, SQLITE_IOERR_TRUNCATE);
  errno = 0;
  return CountChange(Noted(Real(file)->pMethods->xTruncate(Real(file), size)));
}
int Sync(sqlite3_file* file, int flags) {
  if (int err = InjectedFault(FileCall::kSync)) return Injected(err, SQLITE_IOERR_FSYNC);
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
  if (int err = InjectedFault(FileCall::kOpen)) {
    ours->base.pMethods = nullptr;
    return Injected(err, SQLITE_CANTOPEN);
  }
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
