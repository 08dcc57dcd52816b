#pragma once
// A print destination that appends every job to a file.
#include <string>

#include "platform/file_descriptor.h"
#include "platform/print_buffer.h"
#include "platform/printer.h"

namespace mxv {

// Appends each job's lines, each ended by CR LF, to the file at path (created when missing),
// in writes of some tens of kilobytes; a job that ended is on disk. Failures raise IoFailure
// 25, or 61 when the disk is full, at the latest when the job ends.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path, PrintCode code = PrintCode::kCp437);

  void BeginJob() override;                        // opens the file for appending
  void PrintLine(std::string_view line) override;  // begins the job first if none is open
  void EndJob() override;                          // writes the rest, syncs and closes the file

 private:
  // Writes the collected bytes; on a failure closes the file and raises it.
  void WriteBuffer();
  [[noreturn]] void Fail(int err);

  std::string path_;
  PrintBuffer buffer_;
  FileDescriptor fd_;
  std::size_t unsynced_ = 0;  // bytes written since the disk writes were last started
};

}  // namespace mxv
