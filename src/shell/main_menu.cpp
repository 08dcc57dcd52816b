#include "shell/main_menu.h"

#include "platform/screen.h"
#include "shell/error_handler.h"
#include "shell/record_files.h"
#include "shell/settings_files.h"
#include "shell/sub_menu.h"
#include "ui/menu.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

namespace {

constexpr int kBorderStyle = 2;
const int kShadowAttr = TextAttr(7, 0);

void DrawMainMenu() {
  Screen& s = screen();
  s.SetColours(7, 0);
  s.Clear();
  s.Locate(1, 1);
  s.cursor_visible = false;

  const int red = TextAttr(15, 4);
  OpenWindow(3, 19, 5, 43, red, red, kBorderStyle, kShadowAttr, 0, 0);
  WindowTitle(2, TextAttr(2, 4), "[ " + company_lines.lines[1] + " ]");
  CentreInWindow(2, "MXV-ACCOUNTS RECEIVABLE");
  DrawBox(9, 19, 14, 43, red, red, kBorderStyle, kShadowAttr, 0, 0);

  const int magenta = TextAttr(15, 5);
  OpenWindow(12, 26, 8, 30, magenta, magenta, kBorderStyle, kShadowAttr, 0, 0);
  WindowTitle(2, magenta, "[ MAIN MENU ]");
  SetMenuItems({"1. Charges Menu       ", "2. Payments Menu      ", "3. Accounts Menu      ",
                "4. Period to Date Menu", "5. Company Name       ", "6. Exit               "},
               magenta);
}

void CloseMainMenu() {
  CloseWindow();  // menu window
  CloseWindow();  // title window
}

// Main-menu item 6: the files closed, the record manager stopped, a cleared screen, the end.
[[noreturn]] void Exit() {
  CloseMainMenu();
  CloseRecordFiles();
  screen().SetColours(7, 0);
  screen().Clear();
  throw ProgramEnd{kExitNormal};
}

}  // namespace

void MainMenu(const MainMenuTargets& targets) {
  came_from_main_menu = 1;
  RefreshSharedSettings();
  DrawMainMenu();
  MenuSelect();
  void (*sub_menu)() = nullptr;
  switch (menu_parameters.choice) {
    case 1: sub_menu = targets.charges_menu; break;
    case 2: sub_menu = targets.payments_menu; break;
    case 3: sub_menu = targets.accounts_menu; break;
    case 4: sub_menu = targets.period_menu; break;
    case 5:
      EditCompanyLines();
      CloseMainMenu();
      return;
    default:
      Exit();
  }
  if (sub_menu) {
    sub_menu();  // follows the sub-menu protocol: the stack is empty when it returns
  } else {
    CloseMainMenu();  // a sub-menu this build lacks: the menu simply comes again
  }
}

}  // namespace mxv
