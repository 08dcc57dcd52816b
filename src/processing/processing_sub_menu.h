#pragma once
// What the accounts, charges and payments menus share: their window and the handling of a choice.
#include <initializer_list>
#include <string>

namespace mxv {

using MenuAction = void (*)();

// The protocol's entry (main menu beneath, or the backdrop), the cursor home and hidden, then
// the menu's window at row 13, column 30, 30 wide, shadowed, in 15 on bg, titled, and its items
// (see SetMenuItems) with their hot letters in the window's colours.
void OpenSubMenu(int height, int bg, const std::string& title,
                 std::initializer_list<std::string> items);

// Takes the choice in the open menu (items already set), closes the windows as the protocol
// says and runs the chosen item's action; a null action (a report this build lacks) does
// nothing. actions holds one entry per item but the last. Returns false when the last item,
// the way back to the main menu, was chosen.
bool TakeSubMenuChoice(std::initializer_list<MenuAction> actions);

}  // namespace mxv
