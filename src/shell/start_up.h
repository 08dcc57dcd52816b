#pragma once
// The program's entry, its main menu and its one way out.
#include <string>

namespace mxv {

// The sub-menus the main menu hands over to; filled by main() from the layers above the shell.
struct MainMenuTargets {
  void (*charges_menu)() = nullptr;
  void (*payments_menu)() = nullptr;
  void (*accounts_menu)() = nullptr;
  void (*period_menu)() = nullptr;
  // Puts the program-wide state of every layer the sub-menus use back as a fresh process has
  // it; StartUp calls it first (ResetShellState when not given).
  void (*reset_state)() = nullptr;
};

// The system date taken once at start-up, MM-DD-YYYY.
extern std::string today;

// The message of a second copy started on a data folder that one is already using.
inline constexpr const char* kAlreadyRunningMessage =
    "MXV-ACCOUNTS RECEIVABLE is already running in this folder.";

// Runs the whole program from a fresh state (targets.reset_state): title, start-up steps, main
// menu until Exit. Returns the exit status (error_handler.h); every way out closes the record
// files first. A fatal message is left in fatal_message.
int StartUp(const MainMenuTargets& targets);

}  // namespace mxv
