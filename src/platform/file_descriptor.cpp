#include "platform/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace mxv {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() { Close(); }

int FileDescriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

int FileDescriptor::Close() {
  if (fd_ < 0) return 0;
  // Not retried on EINTR: on Linux the descriptor is gone whatever close returns.
  const int result = close(Release());
  return result == 0 ? 0 : errno;
}

}  // namespace mxv
