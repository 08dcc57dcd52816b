#pragma once
// Print templates: report lines with string fields \  \ and numeric fields such as ###,###.##.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace mxv {

// One value for a template field: a text for a string field, a number for a numeric field.
struct PrintItem {
  PrintItem(const char* value) : text(value) {}
  PrintItem(std::string value) : text(std::move(value)) {}
  PrintItem(double value) : number(value), is_number(true) {}
  PrintItem(int value) : number(value), is_number(true) {}
  std::string text;
  double number = 0;
  bool is_number = false;
};

// The line the template lays out, the items filling its fields left to right. A number is
// rounded half away from zero (on its 15-digit decimal value, so 2.675 gives 2.68) to the
// field's decimals, grouped by commas when the field holds one, signed by a "-" before its
// first digit and right-aligned; one too wide for its field shows as "%" and the whole number.
// The items must match the fields in count and kind (std::invalid_argument otherwise).
std::string FormatTemplate(std::string_view layout, std::initializer_list<PrintItem> items);

// The number a numeric field with that many decimals prints, as the nearest double, for what
// must give the same figure as the printed lines.
double RoundedAsPrinted(double number, int decimals);

}  // namespace mxv
