/*
 * Repeats write on whatever remains until nothing does; empty input returns 0 without a call.
 */
#include "platform/write_all.h"

#include <cerrno>

#include <unistd.h>

namespace mxv {

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace mxv
