#pragma once
// The failures of a print destination, numbered for the general error handler.
#include <string>

namespace mxv {

// Throws IoFailure for a print destination that failed with errno value err: a full disk
// is error 61 (disk full), everything else error 25 (device not ready).
[[noreturn]] void RaisePrinterFailure(int err, const std::string& what);

// Throws IoFailure 25 (device not ready) with the message what.
[[noreturn]] void RaisePrinterNotReady(const std::string& what);

}  // namespace mxv
