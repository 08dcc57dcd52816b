#include "forms/field_format.h"

#include <algorithm>
#include <vector>

#include "forms/field_picture.h"
#include "forms/form_state.h"
#include "platform/screen.h"
#include "ui/number_text.h"

namespace mxv {

namespace {

// The text padded with blanks or cut to length.
std::string FitTo(std::string text, int length) {
  text.resize(static_cast<std::size_t>(length), ' ');
  return text;
}

std::string FormatText(const FieldDef& field, const std::string& text) {
  std::string shaped = FitTo(text, field.length);
  for (int i = 0; i < field.length; ++i)
    if (!IsInputPictureChar(field.picture[i])) shaped[i] = field.picture[i];
  return shaped;
}

std::string FormatNumber(const FieldDef& field, std::string text) {
  const std::size_t point_in_picture = field.picture.find('.');
  int decimals = 0;
  int width = field.length;  // of the integer part
  if (point_in_picture != std::string::npos) {
    decimals = field.length - static_cast<int>(point_in_picture) - 1;
    width = field.length - decimals - 1;
  }

  text.erase(0, text.find_first_not_of(' '));
  if (const std::size_t blank = text.find(' '); blank != std::string::npos) text.resize(blank);

  if (TextToNumber(text) == 0) {
    std::string zero = width > 0 ? std::string(width - 1, ' ') + "0" : "";
    return FitTo(zero + "." + std::string(decimals, '0'), field.length);
  }

  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    point = text.size();
    text += '.';
  }
  text += std::string(decimals, '0');
  text.insert(0, std::string(width, ' '));
  point += width;

  // A shown-only figure keeps the leading digits its field has no room for (DrawField takes
  // the cells to its left); an input field keeps its last width digits, as typing fills it.
  std::size_t start = point - width;
  if (field.is_protected) start = std::min(start, static_cast<std::size_t>(width));
  std::string integer_part = text.substr(start, point - start);
  if (width > 0 && TextToNumber(integer_part) == 0) {
    // A fraction shows a 0 before its point; a minus sign typed right before the point
    // (as in -.5) moves in front of that 0 rather than being lost.
    const char replaced = integer_part.back();
    integer_part.back() = '0';
    if (replaced == '-' && width > 1) integer_part[width - 2] = '-';
  }
  std::string shaped = integer_part;
  if (decimals > 0) shaped += text.substr(point, decimals + 1);
  return FitTo(shaped, std::max(field.length, static_cast<int>(shaped.size())));
}

// A figure wider than its field is drawn ending where the field ends, over the cells to its
// left; those cells are kept and put back when a narrower figure is drawn there again.
void DrawSpill(const FieldDef& field, int spill) {
  std::vector<Cell>& kept = form_state.spilled_cells[{field.row, field.column}];
  Screen& s = screen();
  while (static_cast<int>(kept.size()) < spill && field.column - 1 > static_cast<int>(kept.size()))
    kept.push_back(s.At(field.row, field.column - 1 - static_cast<int>(kept.size())));
  while (static_cast<int>(kept.size()) > spill) {
    s.At(field.row, field.column - static_cast<int>(kept.size())) = kept.back();
    kept.pop_back();
  }
}

}  // namespace

void FormatField() {
  const FieldDef& field = form_state.field;
  form_state.field_text = IsNumericType(field.value_type)
                              ? FormatNumber(field, form_state.field_text)
                              : FormatText(field, form_state.field_text);
  DrawField();
}

bool NumberFitsField(const std::string& text) {
  FieldDef shown = form_state.field;
  shown.is_protected = true;  // keeps every digit
  return static_cast<int>(FormatNumber(shown, text).size()) <= shown.length;
}

void DrawField() {
  if (form_state.hidden) return;
  const FieldDef& field = form_state.field;
  Screen& s = screen();
  const int spill = static_cast<int>(form_state.field_text.size()) - field.length;
  DrawSpill(field, std::max(0, spill));
  s.SetColours(field.fg_colour, field.bg_colour);
  s.cursor_visible = false;
  s.Locate(field.row, field.column - std::max(0, spill));
  s.Print(form_state.field_text);
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace mxv
