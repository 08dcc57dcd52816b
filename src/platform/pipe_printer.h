#pragma once
// A print destination that hands every job to a command, such as "lp -d office".
#include <string>
#include <vector>

#include "platform/printer.h"

namespace mxv {

// Collects a job's lines (each ended by CR LF) and, at EndJob, runs the command without a
// shell with the job on its standard input; its own output goes to /dev/null so that it
// cannot disturb the screen. A command that cannot start, stops reading with an error, dies
// or exits non-zero raises IoFailure 25.
class PipePrinter : public Printer {
 public:
  // command: the program (found on PATH) and its arguments; not empty.
  explicit PipePrinter(std::vector<std::string> command);

  void BeginJob() override;
  void PrintLine(std::string_view line) override;
  void EndJob() override;

 private:
  std::vector<std::string> command_;
  std::string job_;
  bool open_ = false;
};

}  // namespace mxv
