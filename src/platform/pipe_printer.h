#pragma once
// A print destination that hands every job to a command, such as "lp -d office".
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/print_buffer.h"
#include "platform/file_descriptor.h"
#include "platform/printer.h"

namespace mxv {

// Starts the command (without a shell) when a job begins and streams the job's lines (each
// ended by CR LF) to its standard input as they are printed, in writes of some tens of
// kilobytes; its own output goes to /dev/null so that it cannot disturb the screen. A command
// that cannot start, dies, exits non-zero or exits before it has read the whole job raises
// IoFailure 25.
class PipePrinter : public Printer {
 public:
  // command: the program (found on PATH) and its arguments; not empty.
  explicit PipePrinter(std::vector<std::string> command, PrintCode code = PrintCode::kCp437);
  ~PipePrinter() override;
  PipePrinter(const PipePrinter&) = delete;
  PipePrinter& operator=(const PipePrinter&) = delete;

  void BeginJob() override;                        // starts the command
  void PrintLine(std::string_view line) override;  // begins the job first if none is open
  void EndJob() override;                          // sends the rest and waits for the command

 private:
  // Sends the collected bytes, waiting while the command catches up; raises IoFailure 25 when
  // the command ends first.
  void WriteBuffer();
  // Closes the job's input, waits for the command and closes the pipe. Answers what went wrong
  // (empty when the command exited 0 after reading the whole job).
  std::string Finish();

  std::vector<std::string> command_;
  PrintBuffer buffer_;
  pid_t pid_ = -1;  // the command of the open job
  bool reaped_ = false;
  int status_ = 0;  // its wait status once reaped
  FileDescriptor write_fd_;
  // The parent keeps a reading end too, so that a command that stops reading leaves the rest
  // of the job in the pipe, where it can be counted, instead of raising SIGPIPE.
  FileDescriptor read_fd_;
};

}  // namespace mxv
