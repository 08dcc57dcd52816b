#pragma once
// A print destination that appends every job to a file.
#include <string>

#include "platform/printer.h"

namespace mxv {

// Appends each job's lines, each ended by CR LF and written as it is printed, to the file at
// path (created when missing). Failures raise IoFailure 25, or 61 when the disk is full.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  void BeginJob() override;                        // opens the file for appending
  void PrintLine(std::string_view line) override;  // begins the job first if none is open
  void EndJob() override;                          // closes the file

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace mxv
