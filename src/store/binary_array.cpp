/*
 * Builds the array in one growing buffer: a 20-byte header first, then a length word and any bytes
 * for each element, with Encoded patching the null flag and element count back into the header.
 */
#include "store/binary_array.h"

namespace mxv {

namespace {

// The header: dimensions, whether an element is null, element type, then the one dimension's
// length and lower bound.
constexpr std::size_t kHasNullAt = 4, kLengthAt = 12;

// Most significant byte first: 1000 is stored as 00 00 03 E8. The four bytes must already exist.
void PutWord(std::string& to, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) to[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

void AppendWord(std::string& to, std::uint32_t value) {
  to.resize(to.size() + 4);
  PutWord(to, to.size() - 4, value);
}

}  // namespace

BinaryArray::BinaryArray(Element element) {
  AppendWord(data_, 1);
  AppendWord(data_, 0);
  AppendWord(data_, static_cast<std::uint32_t>(element));
  AppendWord(data_, 0);
  AppendWord(data_, 1);
}

void BinaryArray::AddBytes(std::string_view bytes) {
  AppendWord(data_, static_cast<std::uint32_t>(bytes.size()));
  data_.append(bytes);
  ++count_;
}

void BinaryArray::AddInt(std::int64_t value) {
  AppendWord(data_, 8);
  const auto bits = static_cast<std::uint64_t>(value);
  AppendWord(data_, static_cast<std::uint32_t>(bits >> 32));
  AppendWord(data_, static_cast<std::uint32_t>(bits));
  ++count_;
}

void BinaryArray::AddNull() {
  AppendWord(data_, 0xFFFFFFFFu);  // length -1
  has_null_ = true;
  ++count_;
}

// Overwrites the same two header words on each call, so adding may go on afterwards.
std::string_view BinaryArray::Encoded() {
  PutWord(data_, kHasNullAt, has_null_ ? 1 : 0);
  PutWord(data_, kLengthAt, count_);
  return data_;
}

}  // namespace mxv
