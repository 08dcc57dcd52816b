#pragma once
// An open file descriptor with one owner, closed when the owner goes.

namespace mxv {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes fd, which may be -1 (as a failed open returns it).
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Gives up ownership without closing; returns the descriptor.
  int Release();
  // Closes now; returns 0, or the errno of the close (where some file systems report a write
  // that failed). Closing one that is not open does nothing and returns 0.
  int Close();

 private:
  int fd_ = -1;
};

}  // namespace mxv
