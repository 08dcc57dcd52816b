#pragma once
// The program's entry, its main menu and its one way out.

namespace mxv {

// The sub-menus the main menu hands over to; filled by main() from the layers above the shell.
struct MainMenuTargets {
  void (*charges_menu)() = nullptr;
  void (*payments_menu)() = nullptr;
  void (*accounts_menu)() = nullptr;
  void (*period_menu)() = nullptr;
};

// Runs the whole program: title, start-up steps, main menu until Exit. Returns the exit status.
int StartUp(const MainMenuTargets& targets);

}  // namespace mxv
