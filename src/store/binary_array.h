#pragma once
// A one-dimensional array of bytea or int8 values in PostgreSQL's binary format, as one
// parameter of a statement that takes many rows at once (through unnest).
#include <cstdint>
#include <string>
#include <string_view>

namespace mxv {

class BinaryArray {
 public:
  // The server's type of the elements, by its type number.
  enum class Element : std::uint32_t { kBytes = 17, kInt = 20 };
  explicit BinaryArray(Element element);
  void AddBytes(std::string_view bytes);
  void AddInt(std::int64_t value);
  void AddNull();
  // The array as the server reads it; valid until the next change.
  std::string_view Encoded();

 private:
  std::string data_;
  std::uint32_t count_ = 0;
  bool has_null_ = false;
};

}  // namespace mxv
