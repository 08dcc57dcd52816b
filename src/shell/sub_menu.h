#pragma once
// The protocol by which the sub-menus share the screen and the window stack with the main menu.

namespace mxv {

extern int came_from_main_menu;
extern int action_ran;

// Step 1 of every sub-menu: keep the main menu beneath, or draw the backdrop.
void EnterSubMenu();
// Clears the screen and draws the program-title box a sub-menu stands on.
void SubMenuBackdrop();
// Closes what a sub-menu leaves open: its own window after an action, else all three and clears.
void CloseSubMenuWindows();

}  // namespace mxv
