#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io_failure.h"

namespace mxv {

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

bool FolderLock::Acquire(const std::string& lock_file_name) {
  if (fd_ >= 0) return true;
  int fd = open(lock_file_name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) RaiseErrno(errno, "open " + lock_file_name);
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return false;
    RaiseErrno(err, "lock " + lock_file_name);
  }
  fd_ = fd;
  return true;
}

}  // namespace mxv
