#include "reports/print_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace mxv {

namespace {

// A double has 15 trustworthy decimal digits; rounding those, not the binary value, makes
// 2.675 print as 2.68 and keeps sums such as 0.1 + 0.2 from carrying noise into the cents.
constexpr int kSignificantDigits = 15;

struct DecimalDigits {
  bool negative = false;
  std::string integer;   // no leading zeros; "0" when the integer part is zero
  std::string fraction;  // exactly the requested number of digits
};

// The magnitude's digits rounded half away from zero to decimals places.
DecimalDigits RoundToDecimals(double number, int decimals) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number),
                              std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, result.ptr - buffer);  // d.dddddddddddddde+XX
  std::string digits(text.substr(0, 1));
  digits += text.substr(2, kSignificantDigits - 1);
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

  int integer_count = exponent + 1;  // digits before the point; may be 0 or negative
  int keep = integer_count + decimals;
  if (keep < static_cast<int>(digits.size())) {
    bool round_up = keep >= 0 && digits[keep] >= '5';
    digits.resize(keep < 0 ? 0 : keep);
    if (round_up) {
      int i = keep - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++integer_count;
      }
    }
  }
  // Place the kept digits around the point.
  if (integer_count < 0) {
    digits.insert(0, -integer_count, '0');
    integer_count = 0;
  }
  if (static_cast<int>(digits.size()) < integer_count + decimals)
    digits.append(integer_count + decimals - digits.size(), '0');

  DecimalDigits out;
  out.integer = digits.substr(0, integer_count);
  out.fraction = digits.substr(integer_count, decimals);
  out.integer.erase(0, out.integer.find_first_not_of('0'));
  if (out.integer.empty()) out.integer = "0";
  bool zero = out.integer == "0" && out.fraction.find_first_not_of('0') == std::string::npos;
  out.negative = std::signbit(number) && !zero;  // a rounded zero carries no sign
  return out;
}

std::string Grouped(const std::string& integer) {
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

// Length of the numeric field starting at layout[start] ('#', or '.' before '#'), with its
// shape: decimals after the point and whether a comma groups the digits.
std::size_t NumericFieldLength(std::string_view layout, std::size_t start, int& decimals,
                               bool& grouped) {
  std::size_t i = start;
  decimals = 0;
  grouped = false;
  while (i < layout.size() &&
         (layout[i] == '#' || (layout[i] == ',' && i + 1 < layout.size() &&
                               (layout[i + 1] == '#' || layout[i + 1] == '.')))) {
    if (layout[i] == ',') grouped = true;
    ++i;
  }
  if (i + 1 < layout.size() && layout[i] == '.' && layout[i + 1] == '#') {
    ++i;
    while (i < layout.size() && layout[i] == '#') {
      ++decimals;
      ++i;
    }
  }
  return i - start;
}

// Length of the string field starting with the backslash at layout[start], or 0 when that
// backslash opens no field (blanks only may stand between the two backslashes).
std::size_t StringFieldLength(std::string_view layout, std::size_t start) {
  std::size_t i = start + 1;
  while (i < layout.size() && layout[i] == ' ') ++i;
  return i < layout.size() && layout[i] == '\\' ? i - start + 1 : 0;
}

// Appends the number as a numeric field of width columns shows it.
void AppendNumberField(std::string& line, double number, int width, int decimals, bool grouped) {
  std::string text;
  if (!std::isfinite(number)) {
    text = std::isnan(number) ? "nan" : (number < 0 ? "-inf" : "inf");
  } else {
    DecimalDigits d = RoundToDecimals(number, decimals);
    if (d.negative) text += '-';
    text += grouped ? Grouped(d.integer) : d.integer;
    if (decimals > 0) {
      text += '.';
      text += d.fraction;
    }
  }
  if (!std::isfinite(number) || static_cast<int>(text.size()) > width) {
    line += '%';
  } else {
    line.append(width - text.size(), ' ');
  }
  line += text;
}

}  // namespace

double RoundedAsPrinted(double number, int decimals) {
  if (!std::isfinite(number)) return number;
  const DecimalDigits d = RoundToDecimals(number, decimals);
  const std::string text = (d.negative ? "-" : "") + d.integer + "." + d.fraction;
  return std::strtod(text.c_str(), nullptr);
}

std::string FormatTemplate(std::string_view layout, std::initializer_list<PrintItem> items) {
  std::string line;
  line.reserve(layout.size());
  auto item = items.begin();
  auto next_item = [&](bool numeric) -> const PrintItem& {
    if (item == items.end()) throw std::invalid_argument("too few items for template");
    if (item->is_number != numeric) throw std::invalid_argument("item of the wrong kind");
    return *item++;
  };
  for (std::size_t i = 0; i < layout.size();) {
    char c = layout[i];
    if (c == '#' || (c == '.' && i + 1 < layout.size() && layout[i + 1] == '#')) {
      int decimals = 0;
      bool grouped = false;
      std::size_t length = NumericFieldLength(layout, i, decimals, grouped);
      AppendNumberField(line, next_item(true).number, static_cast<int>(length), decimals, grouped);
      i += length;
    } else if (std::size_t length = c == '\\' ? StringFieldLength(layout, i) : 0; length > 0) {
      const std::string& text = next_item(false).text;
      const std::size_t shown = std::min(text.size(), length);
      line.append(text, 0, shown);
      line.append(length - shown, ' ');
      i += length;
    } else {
      line += c;
      ++i;
    }
  }
  if (item != items.end()) throw std::invalid_argument("too many items for template");
  return line;
}

}  // namespace mxv
