/*
 * Makes a scratch file whose name is already gone when the caller gets it.
 */
#include "temporary_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/io_failure.h"

namespace mxv {

TemporaryFile MakeTemporaryFile(const std::string& use) {
  const char* folder = std::getenv("TMPDIR");
  std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/mxvfile-XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) RaiseErrno(errno, "a temporary file for " + use + " cannot be made in " + name);
  // The open descriptor keeps the file alive until it is closed.
  unlink(name.c_str());
  std::FILE* file = fdopen(fd, "w+b");
  if (file == nullptr) {
    // close may itself change errno, so the cause is saved first.
    const int err = errno;
    close(fd);
    RaiseErrno(err, "a temporary file for " + use + " cannot be opened");
  }
  return TemporaryFile(file);
}

}  // namespace mxv
