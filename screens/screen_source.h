#pragma once
// The screens' text sources: a palette of colour letters, and a source's picture and colours
// turned into the 4000 bytes of a text-screen image.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace mxv {

inline constexpr int kScreenSourceRows = 25;
inline constexpr int kScreenSourceColumns = 80;
inline constexpr int kScreenImageBytes = kScreenSourceRows * kScreenSourceColumns * 2;

// A fault in a source file, reported with its place ("PATH:LINE: what").
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Colour letter -> attribute byte.
using Palette = std::map<char, std::uint8_t>;

// Reads a palette file: one colour letter a line, the letter, the foreground 0-15, the
// background 0-7 and a description. Raises SourceError on a fault.
Palette ReadPalette(const std::string& path);

// One screen source as the image bytes: character then attribute, row by row. A source holds
// a "picture" and a "colours" section of 25 rows `NN |<80 cells>|`; raises SourceError on a fault.
std::string CompileImage(const std::string& path, const Palette& palette);

}  // namespace mxv
