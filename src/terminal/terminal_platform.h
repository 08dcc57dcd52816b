#pragma once
// The real platform: the terminal's screen, keyboard and bell, MXV_PRINTER's printer and
// the system clock.
#include <memory>

#include "platform/platform.h"
#include "platform/system_clock.h"
#include "terminal/terminal_display.h"
#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_session.h"
#include "terminal/terminal_speaker.h"

namespace mxv {

// All terminal stand-ins together; Install() makes them the platform in use. The terminal is
// restored when this is destroyed (and at exit() or on a fatal signal). SIGHUP, SIGTERM,
// SIGINT and a terminal that goes away make the next wait for a key throw InputEnded.
struct TerminalPlatform {
  // Throws IoFailure when MXV_PRINTER cannot be used (before the terminal is touched) or
  // MXV_SOUND is wrong (the terminal then put back), and
  // TerminalUnusable when the terminal cannot show the program; what() says why.
  TerminalPlatform();
  // Leaves the platform in use empty if it was this one.
  ~TerminalPlatform();
  // Makes this the platform in use.
  void Install();

  std::unique_ptr<Printer> printer;
  TerminalSession session;
  TerminalDisplay display{session};
  TerminalKeyboard keyboard;
  TerminalSpeaker speaker;
  SystemClock clock;
};

}  // namespace mxv
