#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>

namespace mxv {
namespace {

TEST(Cp437, ShowsTheGlyphsTheProgramDraws) {
  struct Case { int byte; char32_t shown; };
  const Case cases[] = {
      {0xC9, U'╔'}, {0xBB, U'╗'}, {0xC8, U'╚'}, {0xBC, U'╝'}, {0xBA, U'║'}, {0xCD, U'═'},
      {0xDA, U'┌'}, {0xC4, U'─'}, {0xB3, U'│'}, {0xDB, U'█'}, {0xB0, U'░'}, {0xB1, U'▒'},
      {0xB2, U'▓'}, {0x10, U'►'}, {0x7F, U'⌂'}, {0x01, U'☺'}, {0x1F, U'▼'}, {0x00, U' '},
      {0x84, U'ä'}, {0x94, U'ö'}, {0x81, U'ü'}, {0x82, U'é'}, {0xA4, U'ñ'}, {0x86, U'å'},
      {0x87, U'ç'}, {0x8E, U'Ä'}, {0x99, U'Ö'}, {0x9A, U'Ü'}, {0x90, U'É'}, {0xA5, U'Ñ'},
      {0x8F, U'Å'}, {0x80, U'Ç'}, {0xE1, U'ß'}, {0x9C, U'£'}, {0xF8, U'°'}, {0xFF, U'\u00A0'},
      {'A', U'A'}, {'~', U'~'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.byte)), c.shown) << std::hex << c.byte;
}

TEST(Cp437, EveryByteButNulHasAGlyphOfItsOwnAndComesBack) {
  std::set<char32_t> seen;
  for (int b = 1; b <= 255; ++b) {
    std::string byte(1, static_cast<char>(b));
    EXPECT_TRUE(seen.insert(Cp437ToUnicode(static_cast<std::uint8_t>(b))).second) << "byte " << b;
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp437, Utf8TextConvertsBothWays) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB Gr\x81\xE1"), "╔═╗ Grüß");
  EXPECT_EQ(Utf8ToCp437("╔═╗ Grüß"), "\xC9\xCD\xBB Gr\x81\xE1");
}

TEST(Cp437, CharactersTheCodePageLacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp437("a€b"), "a?b");
  EXPECT_EQ(Utf8ToCp437("x😀y"), "x?y");
}

TEST(Cp437, UpperCaseMapsLettersAndTheAccentedPairsOnly) {
  const std::pair<int, int> cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'1', '1'}, {'{', '{'}, {'`', '`'},
      {132, 142}, {148, 153}, {129, 154}, {130, 144}, {164, 165}, {134, 143}, {135, 128},
      {142, 142}, {131, 131}, {160, 160},
  };
  for (auto [in, out] : cases) EXPECT_EQ(UpperCase437(static_cast<unsigned char>(in)), out) << in;
}

}  // namespace
}  // namespace mxv
