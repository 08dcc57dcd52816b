#pragma once
// A lock of the data folder's own, so that one program at a time works in it.
#include <string>

#include "platform/file_descriptor.h"

namespace mxv {

// An exclusive lock on a lock file in the current directory, held while the object lives
// (the system drops it when the process ends, however it ends).
class FolderLock {
 public:
  // Takes the lock without waiting; false when another process holds it. The lock file is made
  // when missing and never written. Other failures raise IoFailure.
  bool Acquire(const std::string& lock_file_name = "MXVAR.LCK");

 private:
  FileDescriptor fd_;
};

}  // namespace mxv
