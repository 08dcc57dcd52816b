/*
 * Turns text sources into data: a palette file into a map from letter to attribute byte, and a
 * screen file into interleaved character and attribute bytes. Both readers load the file whole
 * through ReadLines, skip comment lines, and stop at the first fault by throwing SourceError. The
 * palette has to be read first, since CompileImage looks its colour letters up there. CompileImage
 * tracks the current section and its row count, and leaves each row's layout to GridCells.
 */
#include "screens/screen_source.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace mxv {
namespace {

constexpr int kRows = kScreenSourceRows;
constexpr int kColumns = kScreenSourceColumns;
// A section's index is the byte of the cell it fills: 0 the character, 1 the attribute.
constexpr std::array<const char*, 2> kSectionNames = {"picture", "colours"};

[[noreturn]] void Fail(const std::string& path, int line, const std::string& message) {
  throw SourceError(path + ":" + std::to_string(line) + ": " + message);
}

std::vector<std::string> ReadLines(const std::string& path) {
  // Opened as binary, so a CR before the line end can still be there and is dropped below; with
  // it, "picture" would not match its section name.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path + ": cannot be read");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsComment(std::string_view line) {
  // The npos test comes first and covers the empty line, on which front() must not be called. A
  // '#' counts only in the first column.
  return line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
}

// The UTF-8 characters of a text, one entry each; ill-formed bytes make an entry of their own.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    // The loop ends only if this length is at least 1 for non-empty text. The views point into the
    // caller's line, which must outlive them.
    std::size_t size = DecodeUtf8Character(text).length;
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

// The 80 cells of one grid row, each one UTF-8 character; checks the row number and bars.
std::vector<std::string_view> GridCells(const std::string& path, int number, std::string_view line,
                                        int row, std::string_view section) {
  // Row 7 gives "07 ", so rows must come in order and without gaps.
  const std::string expected = (row < 10 ? "0" : "") + std::to_string(row) + " ";
  if (line.substr(0, 3) != expected)
    Fail(path, number, std::string(section) + " row " + std::to_string(row) + " expected, starting \"" +
                           expected + "|\"");
  // Blanks after the closing bar are tolerated. The prefix test above has ruled out a blank line,
  // so a last character exists; end <= 3 refuses a row whose only bar is the opening one.
  auto end = line.find_last_not_of(" \t");
  if (line.size() < 5 || line[3] != '|' || end <= 3 || line[end] != '|')
    Fail(path, number, std::string(section) + " row " + std::to_string(row) + " must stand between two '|'");
  auto cells = SplitCharacters(line.substr(4, end - 4));
  if (static_cast<int>(cells.size()) != kColumns)
    Fail(path, number, std::string(section) + " row " + std::to_string(row) + " is " +
                           std::to_string(cells.size()) + " cells wide, not " + std::to_string(kColumns));
  return cells;
}

}  // namespace

Palette ReadPalette(const std::string& path) {
  Palette palette;
  auto lines = ReadLines(path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    if (IsComment(lines[i])) continue;
    std::istringstream fields(lines[i]);
    std::string letter;
    int fg = -1;
    int bg = -1;
    // Text after the three fields is not read. A letter beyond ASCII takes several bytes in UTF-8
    // and is refused, as the palette key is a single char.
    if (!(fields >> letter >> fg >> bg) || letter.size() != 1)
      Fail(path, number, "expected a letter, a foreground 0-15 and a background 0-7");
    if (fg < 0 || fg > 15) Fail(path, number, "foreground " + std::to_string(fg) + " is not 0-15");
    if (bg < 0 || bg > 7) Fail(path, number, "background " + std::to_string(bg) + " is not 0-7");
    // Foreground 14 on background 1 gives 14 | 16 = 30; the ranges above keep the byte within
    // 0-127. A repeated letter makes emplace report false.
    if (!palette.emplace(letter[0], static_cast<std::uint8_t>(fg | bg << 4)).second)
      Fail(path, number, "colour letter '" + letter + "' is defined twice");
  }
  return palette;
}

std::string CompileImage(const std::string& path, const Palette& palette) {
  auto lines = ReadLines(path);
  std::string image(kScreenImageBytes, '\0');
  std::array<int, 2> rows_read = {0, 0};  // picture, colours
  int section = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (IsComment(line)) continue;
    if (line == kSectionNames[0] || line == kSectionNames[1]) {
      int next = line == kSectionNames[0] ? 0 : 1;
      if (rows_read[next] != 0) Fail(path, number, "a second \"" + line + "\" section");
      // Sections may come in either order, but one must be full before the other begins. A header
      // repeated before its first row passes the check above and fails this one with 0 rows.
      if (section >= 0 && rows_read[section] != kRows)
        Fail(path, number, std::string("the ") + kSectionNames[section] + " section has " +
                               std::to_string(rows_read[section]) + " rows, not 25");
      section = next;
      continue;
    }
    if (section < 0) Fail(path, number, "expected \"picture\" or \"colours\"");
    std::string name = kSectionNames[section];
    int row = ++rows_read[section];
    // Checked before a cell is stored, because row 26 would index past the end of the image.
    if (row > kRows) Fail(path, number, "more than 25 rows in the " + name + " section");
    auto cells = GridCells(path, number, line, row, name);
    for (int column = 0; column < kColumns; ++column) {
      std::string_view cell = cells[column];
      // Row 2, column index 3 in colours gives ((2 - 1) * 80 + 3) * 2 + 1 = 167; the last cell's
      // attribute lands at 3999.
      std::size_t at = static_cast<std::size_t>(((row - 1) * kColumns + column) * 2 + section);
      std::string place = name + " row " + std::to_string(row) + ", column " + std::to_string(column + 1);
      if (section == 0) {
        // A result of "?" is taken as a failed conversion unless the source itself holds a "?".
        std::string byte = Utf8ToCp437(cell);
        if (byte.size() != 1 || (byte == "?" && cell != "?"))
          Fail(path, number, place + ": '" + std::string(cell) + "' is not a code page 437 character");
        image[at] = byte[0];
      } else {
        auto colour = cell.size() == 1 ? palette.find(cell[0]) : palette.end();
        if (colour == palette.end())
          Fail(path, number, place + ": unknown colour letter '" + std::string(cell) + "'");
        image[at] = static_cast<char>(colour->second);
      }
    }
  }
  // Catches a section that is absent or short at the end of the file, so a returned image has had
  // every byte set from the source.
  for (int s = 0; s < 2; ++s)
    if (rows_read[s] != kRows)
      Fail(path, static_cast<int>(lines.size()),
           std::string(kSectionNames[s]) + " section has " + std::to_string(rows_read[s]) + " rows, not 25");
  return image;
}

}  // namespace mxv
