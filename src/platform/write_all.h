#pragma once
// Writing a whole buffer to a descriptor.
#include <string_view>

namespace mxv {

// Writes every byte of bytes to fd, again after short writes and interruptions.
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes);

}  // namespace mxv
