// The program on a real terminal: mxvar [--help] [--version] [DIR].
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/installed_files.h"
#include "app/program_targets.h"
#include "forms/screen_image.h"
#include "platform/io_failure.h"
#include "print/pdf_printer.h"
#include "terminal/terminal_platform.h"
#include "shell/error_handler.h"
#include "shell/folder_backup.h"
#include "shell/start_up.h"

namespace {

constexpr int kUsageError = 64;  // as sysexits' EX_USAGE

}  // namespace

int main(int argc, char** argv) {
  const mxv::CommandLine line = mxv::ParseCommandLine(argc, argv);
  switch (line.action) {
    case mxv::CommandLine::Action::kHelp:
      std::cout << mxv::kProgramHelp;
      return 0;
    case mxv::CommandLine::Action::kVersion:
      std::cout << "mxvar " MXV_VERSION "\n";
      return 0;
    case mxv::CommandLine::Action::kWrong:
      std::cerr << "mxvar: " << line.wrong << "\n"
                << mxv::kProgramUsage << "'mxvar --help' tells more.\n";
      return kUsageError;
    case mxv::CommandLine::Action::kRun:
      break;
  }
  // Everything after this works in the data folder, as if the program had been started there.
  if (chdir(line.folder.c_str()) != 0) {
    std::cerr << "mxvar: cannot work in the data folder " << line.folder << ": "
              << std::strerror(errno) << "\n";
    return mxv::kExitFatal;
  }
  mxv::installed_screen_folder = mxv::InstalledScreenFolder();

  int status = mxv::kExitFatal;
  try {
    mxv::AddPdfDestination();
    mxv::KeptCloseBackups();  // a wrong MXV_KEEP_BACKUPS is told now, not at the close
    mxv::TerminalPlatform terminal;
    terminal.Install();
    status = mxv::StartUp(mxv::ProgramTargets());
    // The last screen (cleared on Exit, or the fatal message) is shown before the terminal goes
    // back; a terminal without an alternate screen keeps it.
    terminal.display.Flush(mxv::screen());
  } catch (const mxv::TerminalUnusable& unusable) {
    std::cerr << "mxvar: " << unusable.what() << '\n';
    return mxv::kExitFatal;
  } catch (const mxv::IoFailure& failure) {  // a setting (MXV_PRINTER, MXV_KEEP_BACKUPS, ...) is wrong
    std::cerr << "mxvar: " << failure.what() << '\n';
    return mxv::kExitFatal;
  }
  // The terminal is back as it was: say once more, where it stays readable, why the run ended.
  if (!mxv::fatal_message.empty()) std::cerr << mxv::fatal_message << '\n';
  if (!mxv::fatal_cause.empty()) std::cerr << "mxvar: " << mxv::fatal_cause << '\n';
  return status;
}
