#include "csv.h"

namespace mxv {

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  rows.clear();
  CsvRow row{1, {""}};
  std::size_t i = 0;
  auto end_row = [&] {
    rows.push_back(std::move(row));
    row = CsvRow{static_cast<int>(rows.size()) + 1, {""}};
  };
  while (i < text.size()) {
    char c = text[i];
    std::string& field = row.fields.back();
    if (c == '"' && field.empty()) {
      // A quoted field runs to the quote that is not doubled.
      std::size_t start = i++;
      for (;; ++i) {
        if (i >= text.size()) {
          error = "row " + std::to_string(row.number) + ": a quoted field is never closed";
          return false;
        }
        if (text[i] != '"') {
          field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          break;
        }
      }
      ++i;
      if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        error = "row " + std::to_string(row.number) + ": text after the quoted field \"" +
                std::string(text.substr(start + 1, 20)) + "\"";
        return false;
      }
    } else if (c == '"') {
      error = "row " + std::to_string(row.number) + ": a quote inside an unquoted field";
      return false;
    } else if (c == ',') {
      row.fields.emplace_back();
      ++i;
    } else if (c == '\r' || c == '\n') {
      i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      end_row();
    } else {
      field += c;
      ++i;
    }
  }
  // The last row needs no line end.
  if (row.fields.size() > 1 || !row.fields.front().empty()) end_row();
  return true;
}

std::string CsvField(std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace mxv
