/*
 * Paints one fixed screen with code page 437 box characters, then blocks until a key arrives.
 */
#include "shell/title_screen.h"

#include <string>

#include "platform/platform.h"

namespace mxv {

void TitleScreen() {
  // 25 bars span the text between the sides: 23 characters plus a space at each end.
  const std::string rule(25, '\xCD');  // ═
  Screen& s = screen();
  s.SetColours(7, 0);
  s.Clear();
  s.SetColours(14, 4);
  s.Locate(5, 25);
  s.Print(" \xC9" + rule + "\xBB ");
  s.Locate(6, 25);
  s.Print(" \xBA MXV-ACCOUNTS RECEIVABLE \xBA ");
  s.Locate(7, 25);
  s.Print(" \xC8" + rule + "\xBC ");
  s.SetColours(3, 0);
  s.Locate(16, 32);
  s.Print(" Version  1.2 ");
  s.SetColours(7, 0);
  s.Locate(22, 25);
  s.Print("Press any key to continue...");
  platform().keyboard->ReadKey();
}

}  // namespace mxv
