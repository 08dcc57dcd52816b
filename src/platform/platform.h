#pragma once
// The stand-ins for the PC that the program runs on: picked once by main().
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace mxv {

// Shows the screen grid; only changed cells reach a real terminal.
class Display {
 public:
  virtual ~Display() = default;
  // Brings the shown picture up to date with the grid (called before every wait for a key).
  virtual void Flush(const Screen& grid) = 0;
  // False while the picture cannot be shown (a terminal made smaller than 80 x 25): keys typed
  // then go unseen, so they are not taken.
  virtual bool Shown() const { return true; }
};

struct Platform {
  Display* display = nullptr;
  Keyboard* keyboard = nullptr;
  Speaker* speaker = nullptr;
  Printer* printer = nullptr;
  Clock* clock = nullptr;
};

// The platform in use; main() (or a test) installs it before the program starts.
Platform& platform();

}  // namespace mxv
