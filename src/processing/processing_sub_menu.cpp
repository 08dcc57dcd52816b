#include "processing/processing_sub_menu.h"

#include "platform/screen.h"
#include "shell/sub_menu.h"
#include "ui/menu.h"
#include "ui/text_attr.h"
#include "ui/window_stack.h"

namespace mxv {

void OpenSubMenu(int height, int bg, const std::string& title,
                 std::initializer_list<std::string> items) {
  EnterSubMenu();
  Screen& s = screen();
  s.Locate(1, 1);
  s.cursor_visible = false;
  const int attr = TextAttr(15, bg);
  OpenWindow(13, 30, height, 30, attr, attr, 2, TextAttr(7, 0), 3, 0);
  WindowTitle(2, attr, title);
  SetMenuItems(items, attr);
}

bool TakeSubMenuChoice(std::initializer_list<MenuAction> actions) {
  MenuSelect();
  const int choice = menu_parameters.choice;
  CloseSubMenuWindows();
  if (choice < 1 || choice > static_cast<int>(actions.size())) return false;
  // Set even when there is nothing to run: the windows are closed and the menu comes again.
  action_ran = 1;
  if (MenuAction action = actions.begin()[choice - 1]) action();
  return true;
}

}  // namespace mxv
