#pragma once
// The program's opening screen.

namespace mxv {

// Shows the title box, the version and "Press any key to continue..." and waits for one key.
void TitleScreen();

}  // namespace mxv
