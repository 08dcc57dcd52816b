#include "ui/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace mxv {

namespace {

constexpr int kSignificantDigits = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal digits of a magnitude, without trailing zeros, and the power of ten of the
// first: the shortest form that reads back as the same number, or else the value rounded to
// 16 significant digits.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double magnitude) {
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                               std::chars_format::scientific);
  Decimal d;
  auto collect = [&] {
    d.digits.clear();
    const std::string_view text(buffer, written.ptr - buffer);
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
      if (IsDigit(c)) d.digits += c;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    d.exponent);
  };
  collect();
  if (static_cast<int>(d.digits.size()) > kSignificantDigits) {
    written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                            std::chars_format::scientific, kSignificantDigits - 1);
    collect();
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Digits laid out around the point: "1234.5", ".0625", "12"; from 1E+16 up in exponent form.
std::string Layout(const Decimal& d) {
  if (d.exponent >= kSignificantDigits) {
    std::string exponent = std::to_string(d.exponent);
    if (exponent.size() < 2) exponent.insert(0, 1, '0');
    return d.digits.substr(0, 1) + (d.digits.size() > 1 ? "." + d.digits.substr(1) : "") + "E+" +
           exponent;
  }
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
  const std::size_t whole = d.exponent + 1;
  if (d.digits.size() <= whole) return d.digits + std::string(whole - d.digits.size(), '0');
  return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

}  // namespace

std::string StandardNumberText(double x) {
  const std::string sign = x < 0 ? "-" : " ";
  if (std::isnan(x)) return " nan";
  if (std::isinf(x)) return sign + "inf";
  return sign + Layout(ToDecimal(std::fabs(x)));
}

std::string NumberToText(double x) {
  if (!(std::fabs(x) <= 0.999)) return StandardNumberText(x);
  std::string s = StandardNumberText(x * 1000);
  s = s.substr(0, s.find('.'));  // the thousandths, truncated
  const std::string prefix = s[0] == ' ' ? " 0." : "-0.";
  s.erase(0, 1);
  if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
  return prefix + s;
}

bool IsNumberText(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  bool has_digits = false, has_point = false;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (IsDigit(text[i])) {
      has_digits = true;
    } else if (text[i] == '.' && !has_point) {
      has_point = true;
    } else {
      return false;
    }
  }
  return has_digits && text.find_first_not_of(' ', i) == std::string::npos;
}

double TextToNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  std::string number;  // what from_chars reads: digits, point, exponent
  bool has_digits = false;
  auto take_digits = [&] {
    for (; i < n && IsDigit(text[i]); ++i) {
      number += text[i];
      has_digits = true;
    }
  };
  take_digits();
  if (i < n && text[i] == '.') {
    number += text[i++];
    take_digits();
  }
  if (!has_digits) return 0;
  // An exponent (E or D) counts only when digits follow it: "12E" reads as 12.
  if (i + 1 < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '+' || text[j] == '-') exponent += text[j++];
    const std::size_t first_digit = j;
    for (; j < n && IsDigit(text[j]); ++j) exponent += text[j];
    if (j > first_digit) number += exponent;
  }
  double value = 0;
  // A number beyond the range of a double reads as 0, never as infinity.
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
    return 0;
  return negative ? -value : value;
}

}  // namespace mxv
