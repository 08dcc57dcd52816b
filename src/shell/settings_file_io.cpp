#include "shell/settings_file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_descriptor.h"
#include "platform/injected_fault.h"
#include "platform/io_failure.h"
#include "platform/write_all.h"
#include "store/postgres_engine.h"
#include "store/record_database.h"

namespace mxv {

namespace {

// open, write, fsync and rename, each failing as a test may ask (with errno set as the system
// would set it).
int OpenNew(const std::string& name) {
  if (int err = InjectedFault(FileCall::kOpen)) return errno = err, -1;
  return open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}
int Write(int fd, std::string_view contents) {
  if (int err = InjectedFault(FileCall::kWrite)) return err;
  return WriteAll(fd, contents);
}
int Sync(int fd) {
  if (int err = InjectedFault(FileCall::kSync)) return errno = err, -1;
  return fsync(fd);
}
int Rename(const std::string& from, const std::string& to) {
  if (int err = InjectedFault(FileCall::kRename)) return errno = err, -1;
  return std::rename(from.c_str(), to.c_str());
}

// Removes the half-made new file and raises the failure that stopped it.
[[noreturn]] void Abandon(const std::string& temp_name, int err, const std::string& what) {
  unlink(temp_name.c_str());
  RaiseErrno(err, what);
}

// Makes the rename itself durable; file systems that cannot sync a folder are taken as they are.
void SyncCurrentFolder(const std::string& name) {
  FileDescriptor folder(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) RaiseErrno(errno, "open folder of " + name);
  if (Sync(folder.Get()) != 0 && errno != EINVAL) RaiseErrno(errno, "sync folder of " + name);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& name) {
  FileDescriptor fd(open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.IsOpen()) return std::nullopt;
  std::string contents;
  char buffer[4096];
  for (;;) {
    ssize_t got = read(fd.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // A read that fails part way (a folder of that name, a bad sector) is an unreadable file.
    if (got < 0) return std::nullopt;
    if (got == 0) return contents;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

void ReplaceFileAtomically(const std::string& name, std::string_view contents) {
  const std::string temp_name = name + ".tmp";
  FileDescriptor fd(OpenNew(temp_name));
  if (!fd.IsOpen()) RaiseErrno(errno, "create " + temp_name);
  if (int err = Write(fd.Get(), contents)) Abandon(temp_name, err, "write " + temp_name);
  if (Sync(fd.Get()) != 0) Abandon(temp_name, errno, "sync " + temp_name);
  if (int err = fd.Close()) Abandon(temp_name, err, "close " + temp_name);
  if (Rename(temp_name, name) != 0)
    Abandon(temp_name, errno, "replace " + name);
  SyncCurrentFolder(name);
}

std::optional<std::string> ReadSettingsFile(const std::string& name) {
  if (RecordDatabaseInUse()) return postgres_engine::ReadSetting(name);
  return ReadWholeFile(name);
}

void ReplaceSettingsFile(const std::string& name, std::string_view contents) {
  if (RecordDatabaseInUse()) {
    postgres_engine::WriteSetting(name, contents);
    return;
  }
  ReplaceFileAtomically(name, contents);
}

}  // namespace mxv
