/*
 * Checks how single values are laid into and read out of a record's bytes: doubles, text and a
 * yes/no flag. Buffers filled with '#' show that a write stays inside its field. The tests share
 * no state and need no files.
 */
#include "records/record_fields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace mxv {
namespace {

std::string Bytes(std::initializer_list<unsigned char> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(RecordFieldsTest, DoublesAreEightLittleEndianBytes) {
  struct Case {
    double value;
    std::string bytes;
  };
  const Case cases[] = {
      {1.0, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {12.5, Bytes({0, 0, 0, 0, 0, 0, 0x29, 0x40})},
      {-330.0, Bytes({0, 0, 0, 0, 0, 0xA0, 0x74, 0xC0})},
      {0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    // The double takes indexes 1 to 8 of the ten characters, so a write that is too long or
    // misplaced changes index 0 or 9.
    std::string buffer = "##########";
    WriteDouble(buffer, 1, c.value);
    EXPECT_EQ(buffer.substr(1, 8), c.bytes) << c.value;
    EXPECT_EQ(buffer.front(), '#');
    EXPECT_EQ(buffer.back(), '#');
    EXPECT_EQ(ReadDouble(buffer, 1), c.value);
  }
}

TEST(RecordFieldsTest, DoublesSurviveEveryBit) {
  for (double value : {0.1 + 0.2, -0.0, 1e-310, 123456789.015625, -330.0}) {
    std::string buffer(8, ' ');
    WriteDouble(buffer, 0, value);
    // Bits are compared because -0.0 == 0.0 holds, so a lost sign would pass a plain comparison.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadDouble(buffer, 0)), std::bit_cast<std::uint64_t>(value));
  }
}

TEST(RecordFieldsTest, TextIsLeftJustifiedPaddedAndCut) {
  struct Case {
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"AB", "AB   "}, {"ABCDE", "ABCDE"}, {"ABCDEFG", "ABCDE"}, {"", "     "}, {" A", " A   "}};
  for (const Case& c : cases) {
    std::string buffer = "#######";
    WriteText(buffer, 1, 5, c.text);
    EXPECT_EQ(buffer, "#" + c.stored + "#") << c.text;
    EXPECT_EQ(ReadText(buffer, 1, 5), c.stored) << "read back with its trailing blanks";
  }
}

TEST(RecordFieldsTest, OnlyAStoredUpperCaseNIsNo) {
  const std::pair<char, const char*> cases[] = {
      {'N', "N"}, {'Y', "Y"}, {' ', "Y"}, {'n', "Y"}, {'\0', "Y"}, {'X', "Y"}};
  // The byte is printed as a number, since '\0' would not show in a message.
  for (auto [byte, flag] : cases) EXPECT_EQ(ReadFlag(std::string(1, byte), 0), flag) << int(byte);
}

}  // namespace
}  // namespace mxv
