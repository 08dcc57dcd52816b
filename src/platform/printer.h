#pragma once
// The printer: reports are jobs of plain text lines (code page 437), ended by CR LF on output.
#include <string>
#include <string_view>

namespace mxv {

class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a job; a destination that cannot be opened raises IoFailure (error 25).
  virtual void BeginJob() = 0;
  // Prints one line of a job; a failed write raises IoFailure (25, 27 when out of paper, 61 when
  // the disk under a file destination is full).
  virtual void PrintLine(std::string_view line) = 0;
  // Ends the job (a pipe destination runs its command here); failures raise IoFailure.
  virtual void EndJob() = 0;
};

}  // namespace mxv
