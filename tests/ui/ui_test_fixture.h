#pragma once
// A fresh headless platform, screen, window stack and menu for each test of the window layer.
#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "ui/menu.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace mxv {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Install();
    ResetUiState();
  }
  void TearDown() override { platform() = Platform{}; }

  // Gives every cell its own character and attribute, so a cell restored from the wrong place
  // shows.
  static void FillWithPattern() {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col)
        screen().At(row, col) = Cell{static_cast<std::uint8_t>('A' + (row * 7 + col) % 26),
                                     static_cast<std::uint8_t>((row * 80 + col) % 256)};
  }

  HeadlessPlatform h;
};

}  // namespace mxv
