#include "shell/settings_file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/io_failure.h"

namespace mxv {

namespace {

// Removes the half-made new file and raises the failure that stopped it.
[[noreturn]] void Abandon(int fd, const std::string& temp_name, int err, const std::string& what) {
  if (fd >= 0) close(fd);
  unlink(temp_name.c_str());
  RaiseErrno(err, what);
}

// Makes the rename itself durable; file systems that cannot sync a folder are taken as they are.
void SyncCurrentFolder(const std::string& name) {
  int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) RaiseErrno(errno, "open folder of " + name);
  int result = fsync(fd);
  int err = errno;
  close(fd);
  if (result != 0 && err != EINVAL) RaiseErrno(err, "sync folder of " + name);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& name) {
  int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string contents;
  char buffer[4096];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      close(fd);
      // A read that fails part way (a folder of that name, a bad sector) is an unreadable file.
      if (got < 0) return std::nullopt;
      return contents;
    }
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

void ReplaceFileAtomically(const std::string& name, std::string_view contents) {
  const std::string temp_name = name + ".tmp";
  int fd = open(temp_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) RaiseErrno(errno, "create " + temp_name);
  while (!contents.empty()) {
    ssize_t written = write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Abandon(fd, temp_name, errno, "write " + temp_name);
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  if (fsync(fd) != 0) Abandon(fd, temp_name, errno, "sync " + temp_name);
  if (close(fd) != 0) Abandon(-1, temp_name, errno, "close " + temp_name);
  if (std::rename(temp_name.c_str(), name.c_str()) != 0)
    Abandon(-1, temp_name, errno, "replace " + name);
  SyncCurrentFolder(name);
}

}  // namespace mxv
