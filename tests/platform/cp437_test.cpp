/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions, and the UTF-8
 * decoding it rests on. Single glyphs come first, then a round trip of the whole table and of
 * text, then malformed input, where the decoder's outcome and length explain the question marks
 * seen in the converted string. Upper-casing works on the code page bytes directly.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>

namespace mxv {
namespace {

// The two blank-looking ends of the table differ: 0x00 shows as a plain space, 0xFF as a no-break
// space.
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

// NUL is left out because it shows as a space, the glyph of byte 0x20, so it could not be told
// apart on the way back.
TEST(Cp437, EveryByteButNulHasAGlyphOfItsOwnAndComesBack) {
  std::set<char32_t> seen;
  for (int b = 1; b <= 255; ++b) {
    std::string byte(1, static_cast<char>(b));
    // insert reports false in second when an earlier byte already had the same glyph.
    EXPECT_TRUE(seen.insert(Cp437ToUnicode(static_cast<std::uint8_t>(b))).second) << "byte " << b;
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp437, Utf8TextConvertsBothWays) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB Gr\x81\xE1"), "╔═╗ Grüß");
  EXPECT_EQ(Utf8ToCp437("╔═╗ Grüß"), "\xC9\xCD\xBB Gr\x81\xE1");
}

TEST(Cp437, CharactersTheCodePageLacksBecomeQuestionMarks) {
  // One question mark stands for the whole character, not for each of its three bytes.
  EXPECT_EQ(Utf8ToCp437("a€b"), "a?b");
  EXPECT_EQ(Utf8ToCp437("x😀y"), "x?y");
}

TEST(Cp437, DecodesUtf8StrictlyAndKeepsTheByteAfterABadOne) {
  using O = Utf8Character;
  // The length is the number of bytes used up, and decoding resumes after them: in E2 82 'A' it is
  // 2, so the 'A' survives. An E0 followed by 80 is already wrong at the second byte, so only the
  // E0 is used up. Cut means the text ended while the character could still have become valid.
  struct Case { const char* text; O::Outcome outcome; char32_t code_point; std::size_t length; };
  // Literals such as "\x80" "A" are split because a hex escape would take the A as another digit.
  const Case cases[] = {
      {"A", O::kValid, U'A', 1},
      {"\xC3\xBCx", O::kValid, U'ü', 2},
      {"\xE2\x82\xAC", O::kValid, U'€', 3},
      {"\xF0\x9F\x98\x80", O::kValid, U'😀', 4},
      {"\xF4\x8F\xBF\xBF", O::kValid, 0x10FFFF, 4},
      {"\x80" "A", O::kInvalid, 0, 1},               // stray continuation
      {"\xC3(", O::kInvalid, 0, 1},                  // start without its continuation
      {"\xE2\x82" "A", O::kInvalid, 0, 2},          // three-byte start, one continuation
      {"\xC0\xAF", O::kInvalid, 0, 1},              // overlong "/"
      {"\xE0\x80\xAF", O::kInvalid, 0, 1},         // overlong "/"
      {"\xF0\x80\x80\xAF", O::kInvalid, 0, 1},    // overlong "/"
      {"\xED\xA0\x80", O::kInvalid, 0, 1},         // surrogate
      {"\xF4\x90\x80\x80", O::kInvalid, 0, 1},    // beyond U+10FFFF
      {"\xF5\x80", O::kInvalid, 0, 1},
      {"\xFF", O::kInvalid, 0, 1},
      {"\xC3", O::kCut, 0, 1},
      {"\xF0\x9F\x98", O::kCut, 0, 3},
  };
  for (const Case& c : cases) {
    const Utf8Character got = DecodeUtf8Character(c.text);
    EXPECT_EQ(got.outcome, c.outcome) << c.text;
    EXPECT_EQ(got.length, c.length) << c.text;
    // For the other outcomes the table's code point is only a filler.
    if (c.outcome == O::kValid) {
      EXPECT_EQ(got.code_point, c.code_point) << c.text;
    }
  }
  EXPECT_EQ(Utf8ToCp437("\x80" "A"), "?A");
  EXPECT_EQ(Utf8ToCp437("Ab\xC3(cd"), "Ab?(cd");
  // 0x81 is ü in the code page but a stray continuation byte in UTF-8. The cut character at the
  // end gives a single question mark for its two bytes.
  EXPECT_EQ(Utf8ToCp437("M\x81ller \xE2\x82"), "M?ller ?");
}

// '`' and '{' are the neighbours of 'a' and 'z' and catch a range that is one too wide. Bytes 131
// and 160, â and á, stay as they are because the code page has no capitals for them.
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
