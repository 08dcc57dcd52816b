/*
 * Resets by plain assignment to globals, so StartUp can begin afresh within one process; record
 * files close before the lower layers' state goes.
 */
#include "shell/shell_state.h"

#include "forms/forms_state.h"
#include "shell/error_handler.h"
#include "shell/record_files.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "shell/sub_menu.h"

namespace mxv {

void ResetShellState() {
  CloseRecordFiles();
  ResetFormsState();
  today.clear();
  ResetSettingsState();
  fatal_message.clear();
  fatal_cause.clear();
  came_from_main_menu = 0;
  action_ran = 0;
}

}  // namespace mxv
