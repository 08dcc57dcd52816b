#pragma once
// The one-line record format of the settings files: quoted texts and plain numbers.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mxv {

// A quoted text field; a double quote inside is written twice so that it reads back whole.
std::string QuotedField(std::string_view text);
// A number field in its shortest decimal form: no leading blank, no 0 before the point.
std::string NumberField(double value);

// Reads the fields of a record file one after another.
class RecordLineReader {
 public:
  explicit RecordLineReader(std::string contents) : contents_(std::move(contents)) {}
  RecordLineReader(const RecordLineReader&) = delete;  // rest_ points into contents_
  RecordLineReader& operator=(const RecordLineReader&) = delete;
  // The next text field (at most 255 characters kept); nullopt when none is left.
  std::optional<std::string> NextText();
  // The next field as a decimal number; nullopt when none is left or it is not a number.
  std::optional<double> NextNumber();

 private:
  // The next field's raw text and whether it was quoted; nullopt at the end or on a broken quote.
  std::optional<std::string> NextRaw(bool& quoted);
  std::string contents_;
  std::string_view rest_{contents_};
};

}  // namespace mxv
