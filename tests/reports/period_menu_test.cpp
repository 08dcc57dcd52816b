// The period menu entered from the main menu: its window, its eight items and the protocol.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "period_fixture.h"
#include "platform/screen.h"
#include "reports/period_menu.h"
#include "shell/main_menu.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv::test {
namespace {

// Rows 13-24, columns 26-64 of the menu as it waits for its choice: the window and its shadow.
const std::vector<std::string> kMenuPicture = {
    "╔══════════[ PERIOD MENU ]══════════╗",
    "██║   1. Detailed Accounts Report     ║",
    "██║   2. Summary Report               ║",
    "██║   3. Period Report                ║",
    "██║   4. Print Statements             ║",
    "██║   5. Reset Period                 ║",
    "██║   6. Past Due Accounts Report     ║",
    "██║   7. Accounts Receivable Report   ║",
    "██║   8. Main Menu                    ║",
    "██║                                   ║",
    "██╚═══════════════════════════════════╝",
    "█████████████████████████████████████",
};

// Row (1-25) of a screen, as UTF-8 characters from column first to column last.
std::string Cells(const Screen& s, int row, int first, int last) {
  std::istringstream in(ScreenText(s));
  std::string line;
  for (int r = 1; r <= row; ++r) std::getline(in, line);
  std::string out;
  int col = 0;
  for (unsigned char c : line) {
    if ((c & 0xC0) != 0x80) ++col;  // a character's first byte
    if (col >= first && col <= last) out += static_cast<char>(c);
  }
  return out;
}

class PeriodMenuTest : public PeriodFilesTest {
 protected:
  PeriodMenuTest() {
    targets_.period_menu = PeriodMenu;
  }
  // The screens at which the period menu waited for its choice.
  std::vector<Screen> MenuScreens() const {
    std::vector<Screen> shown;
    for (const Screen& s : headless_.display.snapshots)
      if (ScreenText(s).find("[ PERIOD MENU ]") != std::string::npos) shown.push_back(s);
    return shown;
  }
  MainMenuTargets targets_;
};

TEST_F(PeriodMenuTest, ItsWindowStandsOverTheMainMenuWithEightItems) {
  headless_.keyboard.Add("4{Esc}");
  MainMenu(targets_);
  std::vector<Screen> shown = MenuScreens();
  ASSERT_EQ(shown.size(), 1u);
  const Screen& menu = shown[0];
  EXPECT_EQ(Cells(menu, 13, 28, 64), kMenuPicture[0]);
  for (int row = 14; row <= 24; ++row)
    EXPECT_EQ(Cells(menu, row, 26, row == 24 ? 62 : 64), kMenuPicture[row - 13]) << row;
  EXPECT_NE(ScreenText(menu).find("[ MAIN MENU ]"), std::string::npos);  // still beneath
  EXPECT_EQ(menu.At(15, 40).attr, TextAttr(15, 3));
  EXPECT_EQ(menu.At(14, 29).attr, TextAttr(0, 7));  // the bar on item 1, all the width
  EXPECT_EQ(menu.At(14, 63).attr, TextAttr(0, 7));
  EXPECT_EQ(menu.At(13, 40).attr, TextAttr(15, 3));
  EXPECT_FALSE(menu.cursor_visible);
  // Esc is the last item: back to the main menu with every window closed.
  EXPECT_EQ(window_stack.depth, 0);
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

TEST_F(PeriodMenuTest, EachItemRunsItsActionAndTheMenuComesBackOverTheBackdrop) {
  AddExampleAccount();
  headless_.keyboard.Add("4");
  headless_.keyboard.Add("1{Enter}{Enter}");  // detailed: beginning account, print date
  headless_.keyboard.Add("2{Enter}");         // summary: print date
  headless_.keyboard.Add("6{Enter}{Enter}");  // past due: beginning account, minimum
  headless_.keyboard.Add("7{Enter}");         // aging: beginning account
  headless_.keyboard.Add("5N{Enter}");        // reset period, declined
  headless_.keyboard.Add("8");
  MainMenu(targets_);
  ASSERT_EQ(headless_.printer.jobs.size(), 4u);
  std::vector<std::string> titles;
  for (const auto& job : headless_.printer.jobs) titles.push_back(job.at(2));
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "                           DETAILED ACCOUNTS REPORT ",
                        "                            SUMMARY ACCOUNTS REPORT ",
                        "                              PAST DUE ACCOUNTS ",
                        "                          ACCOUNTS RECEIVABLE REPORT "}));
  bool asked = false;
  for (const Screen& s : headless_.display.snapshots)
    asked |= s.RowText(13).find("Period report not printed!") != std::string::npos;
  EXPECT_TRUE(asked);
  std::vector<Screen> shown = MenuScreens();
  ASSERT_EQ(shown.size(), 6u);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ScreenText(shown[i]).find("[ MAIN MENU ]"), std::string::npos);
    EXPECT_EQ(Cells(shown[i], 7, 32, 54), "MXV-ACCOUNTS RECEIVABLE");  // the backdrop
    EXPECT_EQ(Cells(shown[i], 13, 28, 64), kMenuPicture[0]);
  }
  EXPECT_EQ(window_stack.depth, 0);
  EXPECT_EQ(headless_.keyboard.Remaining(), 0u);
}

}  // namespace
}  // namespace mxv::test
