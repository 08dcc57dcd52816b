/*
 * Gathers encoded lines in one string and signals when it is large enough; writing and clearing
 * are left to the caller.
 */
#include "platform/print_buffer.h"

#include "platform/cp437.h"

namespace mxv {

PrintBuffer::PrintBuffer(PrintCode code) : code_(code) { bytes_.reserve(kCapacity + 512); }

bool PrintBuffer::Add(std::string_view line) {
  if (code_ == PrintCode::kUtf8)
    bytes_ += Cp437ToUtf8(line);
  else
    bytes_ += line;
  bytes_ += "\r\n";
  return bytes_.size() >= kCapacity;
}

}  // namespace mxv
