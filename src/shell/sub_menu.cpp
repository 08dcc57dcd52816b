#include "shell/sub_menu.h"

#include "platform/screen.h"
#include "shell/settings_files.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

int came_from_main_menu = 0;
int action_ran = 0;

void EnterSubMenu() {
  // Each round of a sub-menu starts from the report flags every program shares.
  RefreshSharedSettings();
  if (came_from_main_menu == 1) {
    came_from_main_menu = 0;
    return;
  }
  SubMenuBackdrop();
}

void SubMenuBackdrop() {
  Screen& s = screen();
  s.Clear();
  DrawBox(5, 24, 5, 40, TextAttr(15, 4), TextAttr(15, 4), 2, TextAttr(7, 0), 3, 0);
  s.SetColours(15, 4);
  s.Locate(7, 32);
  s.Print("MXV-ACCOUNTS RECEIVABLE");
}

void CloseSubMenuWindows() {
  if (action_ran == 1) {
    action_ran = 0;
    CloseWindow();
    return;
  }
  CloseWindow();  // the sub-menu's own
  CloseWindow();  // the main menu's menu window
  CloseWindow();  // the main menu's title window
  screen().Clear();
}

}  // namespace mxv
