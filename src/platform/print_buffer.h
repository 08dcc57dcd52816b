#pragma once
// A print job's bytes on their way to a file or a command, collected so that they go out in
// large writes instead of one write a line.
#include <string>
#include <string_view>

#include "platform/print_code.h"

namespace mxv {

class PrintBuffer {
 public:
  // Enough to make the writes cheap, small enough to keep memory flat.
  static constexpr std::size_t kCapacity = 64 * 1024;

  explicit PrintBuffer(PrintCode code);

  // Adds line in the print code, ended by CR LF; true when the buffer should now be written.
  bool Add(std::string_view line);
  // The bytes collected since the last Clear.
  std::string_view Bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  PrintCode code_;
  std::string bytes_;
};

}  // namespace mxv
