#include "platform/file_printer.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/printer_failure.h"
#include "platform/write_all.h"

namespace mxv {

namespace {
constexpr std::size_t kWritebackBytes = 4 << 20;
}  // namespace

FilePrinter::FilePrinter(std::string path, PrintCode code) : path_(std::move(path)), buffer_(code) {}

void FilePrinter::BeginJob() {
  if (fd_.IsOpen()) return;
  buffer_.Clear();
  unsynced_ = 0;
  fd_ = FileDescriptor(open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!fd_.IsOpen()) RaisePrinterFailure(errno, "cannot open the printer file " + path_);
}

void FilePrinter::PrintLine(std::string_view line) {
  if (!fd_.IsOpen()) BeginJob();
  if (buffer_.Add(line)) WriteBuffer();
}

void FilePrinter::EndJob() {
  if (!fd_.IsOpen()) return;
  WriteBuffer();
  // A device such as a printer port cannot be synced, and need not be.
  if (fsync(fd_.Get()) != 0 && errno != EINVAL && errno != EROFS) Fail(errno);
  if (int err = fd_.Close()) RaisePrinterFailure(err, "cannot write the printer file " + path_);
}

void FilePrinter::WriteBuffer() {
  if (int err = WriteAll(fd_.Get(), buffer_.Bytes())) Fail(err);
  // Starting the disk writes as the job goes leaves little for the sync at its end to wait for.
  unsynced_ += buffer_.Bytes().size();
  if (unsynced_ >= kWritebackBytes) {
    sync_file_range(fd_.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    unsynced_ = 0;
  }
  buffer_.Clear();
}

void FilePrinter::Fail(int err) {
  fd_.Close();
  buffer_.Clear();
  RaisePrinterFailure(err, "cannot write the printer file " + path_);
}

}  // namespace mxv
