/*
 * Throws IoFailure from an errno value, with the system's error text appended, or from a ready
 * message.
 */
#include "platform/printer_failure.h"

#include <cstring>

#include "platform/io_failure.h"

namespace mxv {

void RaisePrinterFailure(int err, const std::string& what) {
  int number = ErrorNumberOfErrno(err) == kErrorDiskFull ? kErrorDiskFull : kErrorDeviceNotReady;
  throw IoFailure(number, what + ": " + std::strerror(err));
}

void RaisePrinterNotReady(const std::string& what) { throw IoFailure(kErrorDeviceNotReady, what); }

}  // namespace mxv
