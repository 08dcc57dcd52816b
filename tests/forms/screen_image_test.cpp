// Loading a form's screen image, and what a file that will not load leaves on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "form_test_fixture.h"
#include "forms/screen_image.h"
#include "ui/text_attr.h"

namespace mxv::forms_test {
namespace {

using ScreenImageTest = FormsTest;

// An image whose every byte tells its offset: characters 'A'-'Z', attributes 0-255.
std::string PatternImage(int length) {
  // Even offsets hold the character and odd ones the attribute of cell i / 2: bytes 52 and 53 are
  // 'A' and 26. The two cycles of 26 and 256 only meet again after 3328 cells, so no two cells of
  // the 2000 on the screen have the same pair and a shifted image shows up.
  std::string image;
  for (int i = 0; i < length; ++i)
    image += static_cast<char>(i % 2 == 0 ? 'A' + (i / 2) % 26 : (i / 2) % 256);
  return image;
}

TEST_F(ScreenImageTest, AFullImageFillsEveryCellFromTheTopLeft) {
  std::string bytes = ScreenFileBytes(PatternImage(4000));
  // Bytes 1 and 2 are the segment, 3 and 4 the offset; changing them must not move the image.
  bytes[1] = '\x12';  // the segment and offset are not used
  bytes[3] = '\x34';
  WriteFile("TEST.SCR", bytes);
  LoadScreenImage("TEST");
  // Cells are stored row by row, so index 80 is row 2, column 1.
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    const Cell& cell = screen().cells[i];
    ASSERT_EQ(cell.ch, 'A' + i % 26) << i;
    ASSERT_EQ(cell.attr, i % 256) << i;
  }
}

TEST_F(ScreenImageTest, AShortImageCoversOnlyItsCellsOfTheClearedScreen) {
  // Stands beyond the short image, so it goes away only if the screen is cleared before loading.
  screen().At(5, 5).ch = '#';
  WriteFile("TEST.SCR", ScreenFileBytes(PatternImage(161)));  // 80 cells and one character
  LoadScreenImage("TEST");
  for (int col = 1; col <= kScreenCols; ++col) {
    EXPECT_EQ(screen().At(1, col).ch, 'A' + (col - 1) % 26) << col;
    EXPECT_EQ(screen().At(1, col).attr, col - 1) << col;
  }
  // Byte 160 is the character of cell 80, 'A' + 2 = 'C'. Its attribute byte is absent, so the cell
  // keeps the colours of the cleared screen.
  EXPECT_EQ(screen().At(2, 1).ch, 'A' + 80 % 26);
  EXPECT_EQ(screen().At(2, 1).attr, TextAttr(7, 0));
  EXPECT_EQ(screen().At(5, 5).ch, ' ');
}

TEST_F(ScreenImageTest, ALargerImageThanTheScreenShowsItsFirst4000Bytes) {
  WriteFile("TEST.SCR", ScreenFileBytes(PatternImage(5000)));
  LoadScreenImage("TEST");
  // Row 24 starts at cell 23 * 80 = 1840, and 1840 % 26 is 20, so 'U' stands there. The last cell,
  // 1999, has 'X' and attribute 207; the 1000 bytes after it are dropped.
  EXPECT_EQ(screen().At(24, 1).ch, 'A' + 1840 % 26);
  EXPECT_EQ(screen().At(25, 80).ch, 'A' + 1999 % 26);
  EXPECT_EQ(screen().At(25, 80).attr, 1999 % 256);
}

TEST_F(ScreenImageTest, AnEmptyBaseNameOnlyClearsTheScreen) {
  screen().At(5, 5).ch = '#';
  LoadScreenImage("");
  EXPECT_EQ(screen().At(5, 5).ch, ' ');
}

TEST_F(ScreenImageTest, FilesThatWillNotLoadLeaveTheirMessageOnRow24) {
  std::string no_marker = ScreenFileBytes(BlankImage());
  no_marker[0] = '\0';
  // Each case stops at a different stage: no file, a wrong first byte, a header of 2 bytes out of
  // 7, and an image with 93 of its 4000 bytes. The short header is given its length because its
  // zero byte would otherwise end the string.
  const struct {
    const char* name;
    std::string bytes;  // "" for no file
    std::string message;
  } cases[] = {
      {"MISSING", "", " File MISSING.SCR not found in current directory "},
      {"NOMARK", no_marker, "Error !!! 54 at line 20"},
      {"SHORTHDR", std::string("\xFD\x00", 2), "Error !!! 62 at line 20"},
      {"SHORTIMG", ScreenFileBytes(BlankImage()).substr(0, 100), "Error !!! 62 at line 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) WriteFile(std::string(c.name) + ".SCR", c.bytes);
    // Set again for each case, since the screen carries over from the case before.
    screen().At(3, 3).ch = '#';
    LoadScreenImage(c.name);
    // The message is followed by blanks to column 80, so nothing else is left on the row.
    EXPECT_EQ(screen().RowText(24), c.message + std::string(80 - c.message.size(), ' '));
    EXPECT_EQ(screen().At(3, 3).ch, ' ');
    EXPECT_EQ(screen().At(3, 3).attr, TextAttr(7, 0));
  }
}

TEST_F(ScreenImageTest, AFileMissingFromTheDataFolderIsTakenFromTheInstalledOnes) {
  std::filesystem::create_directory("installed");
  const std::string installed = ScreenFileBytes(PatternImage(4000));
  const std::string own = ScreenFileBytes(std::string(4000, 'x'));
  // The header is whole and still announces 4000 bytes, but only 93 follow.
  const std::string broken = installed.substr(0, 100);
  const struct {
    const char* folder_has;     // nullptr: no such file in the data folder
    const char* installed_has;  // nullptr: none installed either
    char first_cell;            // the character shown at row 1, column 1
    std::string row_24;         // what row 24 starts with
  } cases[] = {
      {nullptr, "pattern", 'A', std::string(1, 'A' + 1840 % 26)},
      {"own", "pattern", 'x', "x"},  // the data folder's own file wins
      {"broken", "pattern", ' ', "Error !!! 62 at line 30"},  // even when it will not load
      {nullptr, nullptr, ' ', " File TEST.SCR not found in current directory "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder_has ? c.folder_has : "-") + " / " +
                 (c.installed_has ? c.installed_has : "-"));
    // Files of the case before would otherwise decide this one. Removing a file that does not
    // exist is not an error.
    std::filesystem::remove("TEST.SCR");
    std::filesystem::remove("installed/TEST.SCR");
    // Any name other than "own" writes the broken file.
    if (c.folder_has) WriteFile("TEST.SCR", std::string(c.folder_has) == "own" ? own : broken);
    if (c.installed_has) WriteFile("installed/TEST.SCR", installed);
    installed_screen_folder = "installed";
    LoadScreenImage("TEST");
    // The folder is a global setting, so it is emptied before it can affect a later load.
    installed_screen_folder.clear();
    EXPECT_EQ(screen().At(1, 1).ch, c.first_cell);
    EXPECT_EQ(screen().RowText(24).substr(0, c.row_24.size()), c.row_24);
  }
}

}  // namespace
}  // namespace mxv::forms_test
