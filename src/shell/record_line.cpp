#include "shell/record_line.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "ui/number_text.h"

namespace mxv {

namespace {

constexpr std::size_t kMaxTextLength = 255;

bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// True when text is a decimal number as the writer writes one: an optional sign, digits with at
// most one point, and an exponent (E+16, as large numbers are written) with digits after it.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.')
      point = true;
    else
      digits = true;
  }
  if (!digits) return false;
  if (i == text.size()) return true;
  if (text[i] != 'E' && text[i] != 'e') return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

}  // namespace

std::string QuotedField(std::string_view text) {
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string NumberField(double value) {
  std::string text = StandardNumberText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  // Sixteen digits do not always read back as the same number (near the largest double they
  // read as out of range); seventeen always do.
  if (std::isfinite(value) && TextToNumber(text) != value) {
    char exact[32];
    std::snprintf(exact, sizeof exact, "%.17G", value);
    text = exact;
  }
  return text;
}

std::optional<std::string> RecordLineReader::NextRaw(bool& quoted) {
  while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
  if (rest_.empty()) return std::nullopt;
  std::string text;
  quoted = rest_.front() == '"';
  std::size_t i = 0;
  if (quoted) {
    for (i = 1;; ++i) {
      if (i >= rest_.size()) return std::nullopt;  // no closing quote: a broken file
      if (rest_[i] != '"') {
        text += rest_[i];
      } else if (i + 1 < rest_.size() && rest_[i + 1] == '"') {
        text += '"';
        ++i;
      } else {
        break;
      }
    }
    // Whatever stands between the closing quote and the separator is not part of the field.
    while (i < rest_.size() && !IsSeparator(rest_[i])) ++i;
  } else {
    while (i < rest_.size() && !IsSeparator(rest_[i])) text += rest_[i++];
    while (!text.empty() && text.back() == ' ') text.pop_back();
  }
  // One separator: a comma, a line feed, or a carriage return with its line feed.
  if (i < rest_.size()) {
    bool cr = rest_[i] == '\r';
    ++i;
    if (cr && i < rest_.size() && rest_[i] == '\n') ++i;
  }
  rest_.remove_prefix(i);
  return text;
}

std::optional<std::string> RecordLineReader::NextText() {
  bool quoted = false;
  std::optional<std::string> text = NextRaw(quoted);
  if (text && text->size() > kMaxTextLength) text->resize(kMaxTextLength);
  return text;
}

std::optional<double> RecordLineReader::NextNumber() {
  bool quoted = false;
  std::optional<std::string> text = NextRaw(quoted);
  if (!text || quoted || !IsDecimalNumber(*text)) return std::nullopt;
  return TextToNumber(*text);
}

}  // namespace mxv
