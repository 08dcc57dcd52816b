/*
 * Takes an exclusive flock without waiting and keeps the descriptor open in a member, since
 * closing it would drop the lock.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "platform/io_failure.h"

namespace mxv {

bool FolderLock::Acquire(const std::string& lock_file_name) {
  if (fd_.IsOpen()) return true;
  FileDescriptor fd(open(lock_file_name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
  if (!fd.IsOpen()) RaiseErrno(errno, "open " + lock_file_name);
  while (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Returning here closes the local fd and leaves fd_ unset, so a later call can try again.
    if (errno == EWOULDBLOCK) return false;
    RaiseErrno(errno, "lock " + lock_file_name);
  }
  fd_ = std::move(fd);
  return true;
}

}  // namespace mxv
