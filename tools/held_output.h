#pragma once
// Text a command prints only once it is whole (a dump that meets a damaged record prints
// nothing), in bounded memory: past a limit it waits in an unnamed temporary file.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "temporary_file.h"

namespace mxv {

class HeldOutput {
 public:
  // At most about memory_bytes are held in memory; use names the text in failures ("the dump").
  explicit HeldOutput(std::string use, std::size_t memory_bytes = std::size_t{4} << 20);
  // Adds text after what is held. Raises IoFailure when the temporary file cannot be written.
  void Append(std::string_view text);
  // Writes everything held to out, in the order added (out's own state tells whether it took
  // it). Raises IoFailure when the temporary file cannot be read.
  void WriteTo(std::ostream& out);

 private:
  void Spill();
  [[noreturn]] void Fail(const char* what) const;

  std::string use_;
  std::size_t memory_bytes_;
  std::string held_;
  TemporaryFile file_;  // what did not fit, before held_; none until then
};

}  // namespace mxv
