#include "shell/start_up.h"

#include <csignal>
#include <new>

#include "forms/form_driver.h"
#include "platform/folder_lock.h"
#include "platform/io_failure.h"
#include "platform/platform.h"
#include "shell/error_handler.h"
#include "shell/main_menu.h"
#include "shell/record_files.h"
#include "shell/settings_files.h"
#include "shell/shell_state.h"
#include "shell/title_screen.h"
#include "store/record_database.h"

namespace mxv {

std::string today;

namespace {

// The start-up steps after the title, then the main menu until the program ends.
[[noreturn]] void RunProgram(const MainMenuTargets& targets) {
  TitleScreen();
  today = platform().clock->Today();
  InitForms();
  // Before the settings files: a folder the user turns down is left as it was, and a database
  // without the books gets no company lines.
  OfferToCreateRecordFiles();
  ReadStatusFile();
  if (!ReadCompanyFile()) EditCompanyLines();
  OpenRecordFiles();
  for (;;) MainMenu(targets);
}

// Hands a failure that nothing else handled to the general error handler.
[[noreturn]] void HandleFailure(int error_number, const char* cause) {
  fatal_cause = cause;
  GeneralErrorHandler(error_number);
}

}  // namespace

int StartUp(const MainMenuTargets& targets) {
  (targets.reset_state ? targets.reset_state : ResetShellState)();
  // A write past a file-size limit then fails with EFBIG and reaches the full-disk handling,
  // instead of the signal killing the program with the terminal left raw and nothing said.
  std::signal(SIGXFSZ, SIG_IGN);
  int exit_status = kExitNormal;
  FolderLock folder_lock;
  try {
    try {
      UseRecordDatabaseOfEnvironment();
      // A second copy on the same folder must not touch its settings or record files; on a
      // database server any number of programs work at once.
      if (!RecordDatabaseInUse() && !folder_lock.Acquire()) {
        ShowFatalMessage(kAlreadyRunningMessage);
        return kExitAlreadyRunning;
      }
      RunProgram(targets);
    } catch (const IoFailure& failure) {
      HandleFailure(failure.error_number, failure.what());
    } catch (const InputEnded&) {
      throw;
    } catch (const std::bad_alloc& failure) {
      HandleFailure(kErrorOutOfMemory, failure.what());
    } catch (const std::exception& failure) {
      HandleFailure(kErrorInternal, failure.what());
    }
  } catch (const ProgramEnd& end) {
    exit_status = end.exit_status;
  } catch (const InputEnded&) {
    exit_status = kExitInputEnded;
  }
  try {
    CloseRecordFiles();
  } catch (const std::exception&) {
    // The program is ending; a close that fails cannot be reported any further.
  }
  return exit_status;
}

}  // namespace mxv
