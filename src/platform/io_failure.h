#pragma once
// Input/output failures that no operation handles itself; they reach the general error handler.
#include <stdexcept>
#include <string>

namespace mxv {

// The conventional run-time error numbers the error handler knows by name.
inline constexpr int kErrorDeviceNotReady = 25;
inline constexpr int kErrorOutOfPaper = 27;
inline constexpr int kErrorFileNotFound = 53;
inline constexpr int kErrorDiskFull = 61;
inline constexpr int kErrorOther = 57;  // device I/O error: any failure without a number of its own

struct IoFailure : std::runtime_error {
  IoFailure(int number, const std::string& what) : std::runtime_error(what), error_number(number) {}
  int error_number;
};

// The error number of an errno value (ENOSPC is disk full, ENOENT file not found, ...).
int ErrorNumberOfErrno(int err);

// Throws IoFailure for errno value err, naming what failed.
[[noreturn]] void RaiseErrno(int err, const std::string& what);

}  // namespace mxv
