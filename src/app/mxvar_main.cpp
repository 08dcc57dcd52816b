// The program on a real terminal, started in its data folder.
#include <iostream>
#include <string>

#include "app/program_targets.h"
#include "platform/io_failure.h"
#include "terminal/terminal_platform.h"
#include "shell/error_handler.h"
#include "shell/start_up.h"

int main() {
  int status = mxv::kExitFatal;
  try {
    mxv::TerminalPlatform terminal;
    terminal.Install();
    status = mxv::StartUp(mxv::ProgramTargets());
    // The last screen (cleared on Exit, or the fatal message) is shown before the terminal goes
    // back; a terminal without an alternate screen keeps it.
    terminal.display.Flush(mxv::screen());
  } catch (const mxv::TerminalUnusable& unusable) {
    std::cerr << "mxvar: " << unusable.what() << '\n';
    return mxv::kExitFatal;
  } catch (const mxv::IoFailure& failure) {  // MXV_PRINTER or MXV_PRINT_CODE names no usable printer
    std::cerr << "mxvar: " << failure.what() << '\n';
    return mxv::kExitFatal;
  }
  // The terminal is back as it was: say once more, where it stays readable, why the run ended.
  if (!mxv::fatal_message.empty()) std::cerr << mxv::fatal_message << '\n';
  if (!mxv::fatal_cause.empty()) std::cerr << "mxvar: " << mxv::fatal_cause << '\n';
  return status;
}
