/*
 * Collects text in held_ and moves it to a temporary file whenever it outgrows the limit. The file
 * therefore holds the older text and held_ the newer, and writing out must take them in that
 * order.
 */
#include "held_output.h"

#include <cerrno>
#include <utility>

#include "platform/io_failure.h"

namespace mxv {

HeldOutput::HeldOutput(std::string use, std::size_t memory_bytes)
    : use_(std::move(use)), memory_bytes_(memory_bytes) {}

void HeldOutput::Fail(const char* what) const {
  RaiseErrno(errno, "a temporary file for " + use_ + " cannot be " + what);
}

void HeldOutput::Append(std::string_view text) {
  held_.append(text);
  if (held_.size() > memory_bytes_) Spill();
}

void HeldOutput::Spill() {
  if (!file_) file_ = MakeTemporaryFile(use_);
  if (std::fwrite(held_.data(), 1, held_.size(), file_.get()) != held_.size()) Fail("written");
  held_.clear();  // its room is kept for what comes next
}

void HeldOutput::WriteTo(std::ostream& out) {
  if (file_) {
    // Buffered bytes may fail to be written only here, and C requires a flush or a seek between
    // writing and reading one stream.
    if (std::fflush(file_.get()) != 0) Fail("written");
    std::rewind(file_.get());
    std::string block(std::size_t{64} << 10, '\0');
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), file_.get()))
      out.write(block.data(), static_cast<std::streamsize>(got));
    // fread gives 0 both at the end and on an error; this tells them apart.
    if (std::ferror(file_.get())) Fail("read");
  }
  out << held_;
}

}  // namespace mxv
