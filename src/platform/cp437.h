#pragma once
// Code page 437: to and from Unicode, for showing and dumping the screen, and its capitals.
#include <cstdint>
#include <string>
#include <string_view>

namespace mxv {

// The Unicode code point shown for a code page 437 byte (control range as glyphs, 0x7F as a house).
char32_t Cp437ToUnicode(std::uint8_t byte);
// A code page 437 text as UTF-8.
std::string Cp437ToUtf8(std::string_view text);
// A UTF-8 text as code page 437 bytes; characters the code page lacks become '?'.
std::string Utf8ToCp437(std::string_view text);
// Upper-cases a code page 437 character: a-z and the accented letters with capitals.
unsigned char UpperCase437(unsigned char c);

}  // namespace mxv
