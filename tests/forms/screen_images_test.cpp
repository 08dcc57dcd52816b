// The seven screen images the build makes: their header, the blank cells under every field of
// the forms, and the empty message row.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "forms/form_definitions.h"
#include "platform/cp437.h"
#include "screens/screen_files.h"

namespace mxv {
namespace {

constexpr std::size_t kHeaderSize = 7;
constexpr int kImageBytes = 4000;

int Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

struct Cell {
  char character;
  int attribute;
};

// The cell at row and column (from 1) of a file's image.
Cell CellAt(const ScreenFile& file, int row, int column) {
  std::size_t at = kHeaderSize + static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2);
  return {file.bytes[at], static_cast<std::uint8_t>(file.bytes[at + 1])};
}

// One row of the image as the screen shows it, for failure messages.
std::string RowText(const ScreenFile& file, int row) {
  std::string text;
  for (int column = 1; column <= 80; ++column) text += CellAt(file, row, column).character;
  return Cp437ToUtf8(text);
}

TEST(ScreenImagesTest, OneFilePerFormInFormOrder) {
  const auto& files = ScreenFiles();
  ASSERT_EQ(files.size(), static_cast<std::size_t>(kFormCount));
  for (int form = 1; form <= kFormCount; ++form)
    EXPECT_EQ(files[form - 1].name, FormDefinition(form).base_name + ".SCR") << "form " << form;
}

TEST(ScreenImagesTest, EachHeaderDescribesAFullColourScreen) {
  for (const auto& file : ScreenFiles()) {
    SCOPED_TRACE(file.name);
    ASSERT_EQ(file.bytes.size(), kHeaderSize + kImageBytes);
    EXPECT_EQ(static_cast<std::uint8_t>(file.bytes[0]), 0xFD);
    EXPECT_EQ(Word(file.bytes, 1), 0xB800);
    EXPECT_EQ(Word(file.bytes, 3), 0);
    EXPECT_EQ(Word(file.bytes, 5), kImageBytes);
  }
}

// A field is drawn over its cells; blanks in the field's own colours keep a label from showing
// through a short value and make the field look the same before and after it is drawn.
TEST(ScreenImagesTest, EveryFieldLiesOnBlanksInItsOwnColours) {
  for (int form = 1; form <= kFormCount; ++form) {
    const ScreenFile& file = ScreenFiles().at(form - 1);
    const ScreenForm& definition = FormDefinition(form);
    ASSERT_EQ(definition.fields.size(), static_cast<std::size_t>(definition.field_count));
    for (int i = 0; i < definition.field_count; ++i) {
      const FieldDef& field = definition.fields[i];
      SCOPED_TRACE(file.name + " field " + std::to_string(i + 1) + ", row " + std::to_string(field.row) + ": " +
                   RowText(file, field.row));
      ASSERT_GE(field.row, 1);
      ASSERT_LE(field.row, 24);
      ASSERT_GE(field.column, 1);
      ASSERT_LE(field.column + field.length - 1, 80);
      int colours = field.fg_colour | field.bg_colour << 4;
      for (int column = field.column; column < field.column + field.length; ++column) {
        Cell cell = CellAt(file, field.row, column);
        EXPECT_EQ(cell.character, ' ') << "column " << column;
        EXPECT_EQ(cell.attribute, colours) << "column " << column;
      }
    }
  }
}

TEST(ScreenImagesTest, TheMessageRowIsEmpty) {
  for (const auto& file : ScreenFiles()) {
    for (int column = 1; column <= 80; ++column) {
      Cell cell = CellAt(file, 25, column);
      EXPECT_EQ(cell.character, ' ') << file.name << " column " << column;
      EXPECT_TRUE(cell.attribute == 0x07 || cell.attribute == 0x00) << file.name << " column " << column;
    }
  }
}

TEST(ScreenImagesTest, TheBuildFolderHoldsTheSameFiles) {
  for (const auto& file : ScreenFiles()) {
    std::ifstream in(std::string(MXV_BUILD_DIR) + "/screens/" + file.name, std::ios::binary);
    ASSERT_TRUE(in) << file.name;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, file.bytes) << file.name;
  }
}

}  // namespace
}  // namespace mxv
