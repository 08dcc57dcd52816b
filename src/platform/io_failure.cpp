/*
 * Sorts errno values into the program's run-time error numbers and throws them as IoFailure, with
 * the system's error text appended.
 */
#include "platform/io_failure.h"

#include <cerrno>
#include <cstring>

namespace mxv {

int ErrorNumberOfErrno(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    // Hitting a quota or file-size limit is reported as a full disk too.
    case EFBIG:
      return kErrorDiskFull;
    case ENOENT:
    case ENOTDIR:
      return kErrorFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return 75;  // path/file access error
    default:
      return kErrorOther;
  }
}

void RaiseErrno(int err, const std::string& what) {
  throw IoFailure(ErrorNumberOfErrno(err), what + ": " + std::strerror(err));
}

}  // namespace mxv
