// screen_compiler: turns the screens' text sources into .SCR files and into the C++ source
// of the screen-image library.
//
// Usage: screen_compiler PALETTE OUT_DIR OUT_CPP NAME.SCR SOURCE [NAME.SCR SOURCE]...
//
// PALETTE holds one colour letter a line: the letter, the foreground 0-15, the background
// 0-7 and a description. A SOURCE holds a "picture" section and a "colours" section, each
// 25 rows written as `NN |<80 cells>|`: the row number, then the row between bars. Picture
// cells are code page 437 characters written in UTF-8; colour cells are palette letters.
// Lines that are empty or start with '#' are comments.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace mxv {
namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr int kImageBytes = kRows * kColumns * 2;
// A section's index is the byte of the cell it fills: 0 the character, 1 the attribute.
constexpr std::array<const char*, 2> kSectionNames = {"picture", "colours"};

// A fault in a source file, reported with its place.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, int line, const std::string& message) {
  throw SourceError(path + ":" + std::to_string(line) + ": " + message);
}

std::vector<std::string> ReadLines(const std::string& path) {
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
  return line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
}

// The UTF-8 characters of a text, one entry each; ill-formed bytes make an entry of their own.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    std::size_t size = DecodeUtf8Character(text).length;
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

// Letter -> attribute byte.
using Palette = std::map<char, std::uint8_t>;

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
    if (!(fields >> letter >> fg >> bg) || letter.size() != 1)
      Fail(path, number, "expected a letter, a foreground 0-15 and a background 0-7");
    if (fg < 0 || fg > 15) Fail(path, number, "foreground " + std::to_string(fg) + " is not 0-15");
    if (bg < 0 || bg > 7) Fail(path, number, "background " + std::to_string(bg) + " is not 0-7");
    if (!palette.emplace(letter[0], static_cast<std::uint8_t>(fg | bg << 4)).second)
      Fail(path, number, "colour letter '" + letter + "' is defined twice");
  }
  return palette;
}

// The 80 cells of one grid row, each one UTF-8 character; checks the row number and bars.
std::vector<std::string_view> GridCells(const std::string& path, int number, std::string_view line,
                                        int row, std::string_view section) {
  const std::string expected = (row < 10 ? "0" : "") + std::to_string(row) + " ";
  if (line.substr(0, 3) != expected)
    Fail(path, number, std::string(section) + " row " + std::to_string(row) + " expected, starting \"" +
                           expected + "|\"");
  auto end = line.find_last_not_of(" \t");
  if (line.size() < 5 || line[3] != '|' || end <= 3 || line[end] != '|')
    Fail(path, number, std::string(section) + " row " + std::to_string(row) + " must stand between two '|'");
  auto cells = SplitCharacters(line.substr(4, end - 4));
  if (static_cast<int>(cells.size()) != kColumns)
    Fail(path, number, std::string(section) + " row " + std::to_string(row) + " is " +
                           std::to_string(cells.size()) + " cells wide, not " + std::to_string(kColumns));
  return cells;
}

// One screen source as the 4000 image bytes: character then attribute, row by row.
std::string CompileImage(const std::string& path, const Palette& palette) {
  auto lines = ReadLines(path);
  std::string image(kImageBytes, '\0');
  std::array<int, 2> rows_read = {0, 0};  // picture, colours
  int section = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    const std::string& line = lines[i];
    if (IsComment(line)) continue;
    if (line == kSectionNames[0] || line == kSectionNames[1]) {
      int next = line == kSectionNames[0] ? 0 : 1;
      if (rows_read[next] != 0) Fail(path, number, "a second \"" + line + "\" section");
      if (section >= 0 && rows_read[section] != kRows)
        Fail(path, number, std::string("the ") + kSectionNames[section] + " section has " +
                               std::to_string(rows_read[section]) + " rows, not 25");
      section = next;
      continue;
    }
    if (section < 0) Fail(path, number, "expected \"picture\" or \"colours\"");
    std::string name = kSectionNames[section];
    int row = ++rows_read[section];
    if (row > kRows) Fail(path, number, "more than 25 rows in the " + name + " section");
    auto cells = GridCells(path, number, line, row, name);
    for (int column = 0; column < kColumns; ++column) {
      std::string_view cell = cells[column];
      std::size_t at = static_cast<std::size_t>(((row - 1) * kColumns + column) * 2 + section);
      std::string place = name + " row " + std::to_string(row) + ", column " + std::to_string(column + 1);
      if (section == 0) {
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
  for (int s = 0; s < 2; ++s)
    if (rows_read[s] != kRows)
      Fail(path, static_cast<int>(lines.size()),
           std::string(kSectionNames[s]) + " section has " + std::to_string(rows_read[s]) + " rows, not 25");
  return image;
}

// The .SCR file: marker 0xFD, segment 0xB800, offset 0, length, then the image.
std::string ScreenFileBytes(const std::string& image) {
  std::string bytes = {'\xFD', '\x00', '\xB8', '\x00', '\x00',
                       static_cast<char>(kImageBytes & 0xFF), static_cast<char>(kImageBytes >> 8)};
  return bytes + image;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

struct CompiledScreen {
  std::string name;
  std::string source;
  std::string bytes;
};

std::string LibrarySource(const std::vector<CompiledScreen>& screens) {
  std::ostringstream out;
  out << "// Generated by screen_compiler from the sources in screens/; edit those instead.\n"
      << "#include \"screens/screen_files.h\"\n\nnamespace mxv {\n\nnamespace {\n";
  for (std::size_t s = 0; s < screens.size(); ++s) {
    out << "\n// " << screens[s].name << " from " << std::filesystem::path(screens[s].source).filename().string()
        << "\n"
        << "const unsigned char kImage" << s << "[] = {";
    const std::string& bytes = screens[s].bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02x,", static_cast<unsigned>(static_cast<std::uint8_t>(bytes[i])));
      out << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    out << "\n};\n";
  }
  out << "\n}  // namespace\n\nconst std::vector<ScreenFile>& ScreenFiles() {\n"
      << "  static const std::vector<ScreenFile> files = {\n";
  for (std::size_t s = 0; s < screens.size(); ++s)
    out << "      {\"" << screens[s].name << "\", std::string(reinterpret_cast<const char*>(kImage" << s
        << "), sizeof kImage" << s << ")},\n";
  out << "  };\n  return files;\n}\n\n}  // namespace mxv\n";
  return out.str();
}

int Run(int argc, char** argv) {
  if (argc < 6 || (argc - 4) % 2 != 0) {
    std::cerr << "usage: screen_compiler PALETTE OUT_DIR OUT_CPP NAME.SCR SOURCE [NAME.SCR SOURCE]...\n";
    return 2;
  }
  Palette palette = ReadPalette(argv[1]);
  std::string out_dir = argv[2];
  std::vector<CompiledScreen> screens;
  for (int i = 4; i + 1 < argc; i += 2) {
    std::string source = argv[i + 1];
    screens.push_back({argv[i], source, ScreenFileBytes(CompileImage(source, palette))});
  }
  for (const auto& screen : screens) WriteFile(out_dir + "/" + screen.name, screen.bytes);
  WriteFile(argv[3], LibrarySource(screens));
  return 0;
}

}  // namespace
}  // namespace mxv

int main(int argc, char** argv) {
  try {
    return mxv::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "screen_compiler: error: " << error.what() << "\n";
    return 1;
  }
}
