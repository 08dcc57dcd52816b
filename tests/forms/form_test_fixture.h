#pragma once
// A headless forms engine in a temporary working directory holding blank screen files.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/headless_platform.h"
#include "support/scenario.h"

namespace mxv::forms_test {

// A screen file: marker, segment, offset, length, then the image bytes.
std::string ScreenFileBytes(const std::string& image);
// An 80 x 25 image of blanks in light grey on black.
std::string BlankImage();

// The text of cells (row, column) to (row, column + length - 1) of a screen.
std::string CellsText(const Screen& grid, int row, int column, int length);

class FormsTest : public ::testing::Test {
 protected:
  // Enters a fresh temporary directory with the seven blank screen files, installs the
  // headless platform, clears the screen, the form values and the record buffers (amounts
  // 0) and runs InitForms.
  void SetUp() override;

  // Writes a file into the working directory.
  void WriteFile(const std::string& name, const std::string& bytes) const;

  // Scripts the keys and runs the form; returns the key that ended it.
  Key Run(int form, std::string_view script);
  // Runs the form on the keys, then Esc, answering "Y" when it asks to discard what was typed;
  // keys left over are forgotten.
  Key Abandon(int form, std::string_view script);
  // The last wait for a key before the form asked whether to discard what was typed.
  const Screen& LastInForm() const;
  // The screen as it stood when the program waited for its n-th key (0-based); the last
  // wait when n is negative.
  const Screen& AtWait(int n) const;
  // The number of tones sounded at hz.
  int TonesAt(int hz) const;

  HeadlessPlatform h;

 private:
  test::DataFolder folder_{test::DataFolder::Start::kEmpty};
  test::CurrentDirectory working_directory_{folder_.path()};
};

}  // namespace mxv::forms_test
