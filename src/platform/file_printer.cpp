#include "platform/file_printer.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/printer_failure.h"
#include "platform/write_all.h"

namespace mxv {

FilePrinter::FilePrinter(std::string path) : path_(std::move(path)) {}

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) close(fd_);
}

void FilePrinter::BeginJob() {
  if (fd_ >= 0) return;
  fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) RaisePrinterFailure(errno, "cannot open the printer file " + path_);
}

void FilePrinter::PrintLine(std::string_view line) {
  if (fd_ < 0) BeginJob();
  std::string bytes(line);
  bytes += "\r\n";
  if (int err = WriteAll(fd_, bytes)) RaisePrinterFailure(err, "cannot write the printer file " + path_);
}

void FilePrinter::EndJob() {
  if (fd_ < 0) return;
  int result = close(fd_);
  fd_ = -1;
  if (result != 0) RaisePrinterFailure(errno, "cannot write the printer file " + path_);
}

}  // namespace mxv
