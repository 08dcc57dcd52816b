#pragma once
// Connects the shell's main menu (and the processing menus' reports) to the layers above.
#include "shell/start_up.h"

namespace mxv {

// The sub-menus this build has, for StartUp; also points report_targets at the reports.
MainMenuTargets ProgramTargets();

}  // namespace mxv
