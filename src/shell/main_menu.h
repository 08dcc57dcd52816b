#pragma once
// The main menu: two stacked windows, six items, and the dispatch of the choice.
#include "shell/start_up.h"

namespace mxv {

// Draws the main menu on an empty window stack, takes one choice and runs it. Returns when the
// menu is to start afresh (the stack empty again); Exit ends the program (throws ProgramEnd).
void MainMenu(const MainMenuTargets& targets);

}  // namespace mxv
