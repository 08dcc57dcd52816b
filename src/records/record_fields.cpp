/*
 * Encodes and decodes single fields at byte offsets of a record buffer, doubles by way of the
 * 64-bit integer pair; the caller must pass a buffer that holds the whole field.
 */
#include "records/record_fields.h"

#include <bit>

namespace mxv {

std::uint64_t ReadUint64(const std::string& buffer, int offset) {
  std::uint64_t value = 0;
  // Goes from the highest byte down, so stored bytes 01 02 followed by six zeros give 0x0201, or
  // 513.
  for (int i = 7; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(buffer[offset + i]);
  return value;
}

void WriteUint64(std::string& buffer, int offset, std::uint64_t value) {
  for (int i = 0; i < 8; ++i, value >>= 8) buffer[offset + i] = static_cast<char>(value & 0xff);
}

double ReadDouble(const std::string& buffer, int offset) {
  return std::bit_cast<double>(ReadUint64(buffer, offset));
}

void WriteDouble(std::string& buffer, int offset, double value) {
  WriteUint64(buffer, offset, std::bit_cast<std::uint64_t>(value));
}

std::string ReadText(const std::string& buffer, int offset, int width) {
  return buffer.substr(offset, width);
}

void WriteText(std::string& buffer, int offset, int width, const std::string& text) {
  std::string field = text.substr(0, width);
  // The field is exactly width characters, so replacing it moves no later field.
  field.resize(width, ' ');
  buffer.replace(offset, width, field);
}

std::string ReadFlag(const std::string& buffer, int offset) {
  return buffer[offset] == 'N' ? "N" : "Y";
}

}  // namespace mxv
