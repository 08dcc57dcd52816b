#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "shell/error_handler.h"
#include "shell/settings_files.h"
#include "shell/shell_state.h"
#include "shell/sub_menu.h"
#include "ui/menu.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {
namespace {

// The main menu as it waits for its choice, company "ACME Supply".
const char* const kMainMenuPicture[] = {
    "",
    "",
    "                  ╔═════════════[ ACME Supply ]═════════════╗",
    "                  ║                                         ║",
    "                  ║         MXV-ACCOUNTS RECEIVABLE         ║",
    "                  ║                                         ║",
    "                  ╚═════════════════════════════════════════╝",
    "",
    "                  ╔═════════════════════════════════════════╗",
    "                  ║                                         ║",
    "                  ║                                         ║",
    "                  ║      ╔════════[ MAIN MENU ]═══════╗     ║",
    "                  ║      ║   1. Charges Menu          ║     ║",
    "                  ║      ║   2. Payments Menu         ║     ║",
    "                  ║      ║   3. Accounts Menu         ║     ║",
    "                  ║      ║   4. Period to Date Menu   ║     ║",
    "                  ║      ║   5. Company Name          ║     ║",
    "                  ║      ║   6. Exit                  ║     ║",
    "                  ║      ╚════════════════════════════╝     ║",
    "                  ║                                         ║",
    "                  ║                                         ║",
    "                  ╚═════════════════════════════════════════╝",
    "",
    "",
    "",
};

std::string PaddedPicture() {
  std::string text;
  for (const char* row : kMainMenuPicture) {
    std::string line = row;
    // Pad to 80 characters; the frame characters are three bytes of UTF-8 each.
    int width = 0;
    for (unsigned char c : line) width += (c & 0xC0) != 0x80;
    text += line + std::string(80 - width, ' ') + "\n";
  }
  return text;
}

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless.Install();
    ResetShellState();
    company_lines.lines[1] = "ACME Supply";
  }

  // Runs the main menu over and over until the program ends; the exit status, or -1 when the
  // keys ran out first.
  int RunMenus(const MainMenuTargets& targets) {
    try {
      for (;;) {
        MainMenu(targets);
        depths_after_return.push_back(window_stack.depth);
      }
    } catch (const ProgramEnd& end) {
      return end.exit_status;
    } catch (const InputEnded&) {
      return -1;
    }
  }

  HeadlessPlatform headless;
  std::vector<int> depths_after_return;
};

TEST_F(MainMenuTest, DrawsTwoStackedWindowsAndAFrameWithTheCompanyName) {
  headless.keyboard.Add("{Esc}");
  RunMenus({});
  ASSERT_EQ(headless.display.snapshots.size(), 1u);
  const Screen& shown = headless.display.snapshots[0];
  EXPECT_EQ(ScreenText(shown), PaddedPicture());

  EXPECT_EQ(shown.At(3, 19).attr, TextAttr(15, 4));                     // title window frame
  EXPECT_EQ(shown.At(3, 36).attr, TextAttr(2, 4));                      // its title, green on red
  EXPECT_EQ(shown.At(5, 29).attr, TextAttr(15, 4));                     // the program's name
  EXPECT_EQ(shown.At(9, 19).attr, TextAttr(15, 4));                     // frame box
  EXPECT_EQ(shown.At(12, 26).attr, TextAttr(15, 5));                    // menu window frame
  EXPECT_EQ(shown.At(12, 35).attr, TextAttr(15, 5));                    // "[ MAIN MENU ]"
  for (int col = 27; col <= 54; ++col) EXPECT_EQ(shown.At(13, col).attr, 112) << col;  // bar
  EXPECT_EQ(shown.At(14, 30).attr, TextAttr(15, 5));
  EXPECT_EQ(shown.At(1, 1).attr, 7);
  EXPECT_FALSE(shown.cursor_visible);
  EXPECT_EQ(window_stack.depth, 0);
}

TEST_F(MainMenuTest, AnEmptyCompanyNameLeavesTheBracketsAlone) {
  company_lines.lines[1] = "";
  headless.keyboard.Add("{Esc}");
  RunMenus({});
  EXPECT_EQ(headless.display.snapshots[0].RowText(3).substr(36, 6), "\xCD[  ]\xCD");
}

TEST_F(MainMenuTest, EscAndItemSixExitOnAClearedScreenWithTheStackEmpty) {
  for (const char* keys : {"{Esc}", "6", "{Up}{Enter}", "9x6"}) {
    SetUp();
    headless.keyboard.Add(keys);
    EXPECT_EQ(RunMenus({}), kExitNormal) << keys;
    EXPECT_EQ(window_stack.depth, 0) << keys;
    EXPECT_EQ(headless.keyboard.Remaining(), 0u) << keys;
    for (const Cell& cell : screen().cells) ASSERT_EQ(cell, (Cell{' ', 7})) << keys;
  }
}

TEST_F(MainMenuTest, AnItemWithoutItsSubMenuBringsTheMenuBackUnchanged) {
  headless.keyboard.Add("1{Down}{Down}{Enter}{Esc}");
  EXPECT_EQ(RunMenus({}), kExitNormal);
  ASSERT_EQ(headless.display.snapshots.size(), 5u);
  EXPECT_EQ(depths_after_return, (std::vector<int>{0, 0}));
  // The second visit starts afresh on item 1 and looks as the first did.
  EXPECT_EQ(ScreenText(headless.display.snapshots[1]), ScreenText(headless.display.snapshots[0]));
  EXPECT_EQ(headless.display.snapshots[1].At(13, 30).attr, 112);
}

// A sub-menu following the protocol: item 1 runs an action that waits for a key, item 2 goes
// back to the main menu. Records what it finds.
struct Observed {
  std::vector<int> depth_on_entry;
  std::vector<std::string> screen_in_action;
};
Observed observed;

void ProtocolSubMenu() {
  observed.depth_on_entry.push_back(window_stack.depth);
  for (;;) {
    EnterSubMenu();
    const int cyan = TextAttr(15, 3);
    OpenWindow(14, 34, 6, 24, cyan, cyan, 2, TextAttr(7, 0), 3, 0);
    WindowTitle(2, cyan, "[ TEST MENU ]");
    SetMenuItems({"1. Action    ", "2. Main Menu "}, cyan);
    MenuSelect();
    const int choice = menu_parameters.choice;
    CloseSubMenuWindows();
    if (choice == 2) return;
    action_ran = 1;
    observed.screen_in_action.push_back(ScreenText(screen()));
    platform().keyboard->ReadKey();
  }
}

TEST_F(MainMenuTest, TheSubMenuProtocolLeavesTheStackEmptyAfterEveryRoundTrip) {
  observed = {};
  std::string keys;
  for (int i = 0; i < 40; ++i) keys += "12";  // in and straight out again, many times
  keys += "11x1x2";                          // two actions, then back
  keys += "11x2";                            // one action, then back
  keys += "{Esc}";
  headless.keyboard.Add(keys);
  MainMenuTargets targets;
  targets.charges_menu = ProtocolSubMenu;
  EXPECT_EQ(RunMenus(targets), kExitNormal);

  EXPECT_EQ(observed.depth_on_entry, std::vector<int>(42, 2));  // the main menu's two windows
  EXPECT_EQ(depths_after_return, std::vector<int>(42, 0));
  EXPECT_EQ(window_stack.depth, 0);
  EXPECT_EQ(came_from_main_menu, 1);  // set by the last main menu, which Esc left
  EXPECT_EQ(action_ran, 0);

  ASSERT_EQ(observed.screen_in_action.size(), 3u);
  // The first action of a visit from the main menu finds the whole screen cleared ...
  EXPECT_EQ(observed.screen_in_action[0], ScreenText(Screen{}));
  // ... a later one finds the backdrop, the sub-menu's own window gone.
  const std::string& later = observed.screen_in_action[1];
  EXPECT_NE(later.find("MXV-ACCOUNTS RECEIVABLE"), std::string::npos);
  EXPECT_EQ(later.find("TEST MENU"), std::string::npos);
  EXPECT_EQ(observed.screen_in_action[2], observed.screen_in_action[0]);
}

TEST(SubMenuBackdrop, AShadowedTitleBoxOnAClearedScreen) {
  HeadlessPlatform headless;
  headless.Install();
  screen().SetColours(7, 0);
  screen().Clear();
  screen().PutText(20, 1, "stale", 7);
  SubMenuBackdrop();
  const Screen& s = screen();
  EXPECT_EQ(s.RowText(20), std::string(80, ' '));
  EXPECT_EQ(s.At(5, 24), (Cell{201, TextAttr(15, 4)}));
  EXPECT_EQ(s.At(9, 63), (Cell{188, TextAttr(15, 4)}));
  EXPECT_EQ(s.RowText(7).substr(31, 23), "MXV-ACCOUNTS RECEIVABLE");
  EXPECT_EQ(s.At(7, 32).attr, TextAttr(15, 4));
  // The solid shadow: two columns left of the box and the row below it.
  for (int row = 6; row <= 10; ++row) {
    EXPECT_EQ(s.At(row, 22), (Cell{219, 7})) << row;
    EXPECT_EQ(s.At(row, 23), (Cell{219, 7})) << row;
  }
  EXPECT_EQ(s.At(10, 61), (Cell{219, 7}));
  EXPECT_EQ(s.At(10, 62), (Cell{' ', 7}));
  EXPECT_EQ(s.current_attr, TextAttr(15, 4));
}

}  // namespace
}  // namespace mxv
