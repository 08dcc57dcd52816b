#pragma once
// Code page 437: to and from Unicode, for showing and dumping the screen, and its capitals;
// and the one UTF-8 decoder, for keys, screen sources and loaded text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mxv {

// The Unicode code point shown for a code page 437 byte (control range as glyphs, 0x7F as a house).
char32_t Cp437ToUnicode(std::uint8_t byte);
// A code page 437 text as UTF-8.
std::string Cp437ToUtf8(std::string_view text);
// The code page 437 byte that shows code point (U+0020 is the blank 32); none when it lacks one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

// The first character of a UTF-8 text, read strictly: no overlong forms, no surrogates,
// nothing above U+10FFFF.
struct Utf8Character {
  enum Outcome {
    kValid,    // code_point holds the character
    kInvalid,  // the bytes taken start no character
    kCut,      // a character's start that the text ends inside
  } outcome = kInvalid;
  char32_t code_point = 0;
  // Bytes taken: the character's, or the ill-formed start (at least one byte, never a byte that
  // could begin the next character), or all that is left when cut.
  std::size_t length = 0;
};
// Decodes the character at the front of text, which must not be empty.
Utf8Character DecodeUtf8Character(std::string_view text);

// A UTF-8 text as code page 437 bytes; characters the code page lacks and ill-formed bytes
// become '?', the character after them kept.
std::string Utf8ToCp437(std::string_view text);
// Upper-cases a code page 437 character: a-z and the accented letters with capitals.
unsigned char UpperCase437(unsigned char c);

}  // namespace mxv
