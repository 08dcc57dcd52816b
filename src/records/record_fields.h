#pragma once
// Field access on a record buffer, shared by the three files' pack and unpack routines and by
// writers that change only the fields they own.
#include <cstdint>
#include <string>

namespace mxv {

// The 8-byte little-endian unsigned number at offset.
std::uint64_t ReadUint64(const std::string& buffer, int offset);
void WriteUint64(std::string& buffer, int offset, std::uint64_t value);

// The 8-byte little-endian IEEE 754 double at offset.
double ReadDouble(const std::string& buffer, int offset);
void WriteDouble(std::string& buffer, int offset, double value);
// The width characters at offset, trailing blanks included.
std::string ReadText(const std::string& buffer, int offset, int width);
// text at offset, left-justified, padded with blanks and cut at width.
void WriteText(std::string& buffer, int offset, int width, const std::string& text);
// The one-byte flag at offset: "N" only for a stored "N", otherwise "Y".
std::string ReadFlag(const std::string& buffer, int offset);

}  // namespace mxv
