/*
 * Builds the terminal-backed devices as one object and hands out pointers to them.
 */
#include "terminal/terminal_platform.h"

#include <unistd.h>

#include "platform/printer_destination.h"

namespace mxv {

TerminalPlatform::TerminalPlatform()
    : printer(PrinterFromEnvironment()), keyboard(STDIN_FILENO, session.TerminfoKeys()) {
  keyboard.ExpectTypedAhead(session.TypedAhead());
}

TerminalPlatform::~TerminalPlatform() {
  // A platform installed since by someone else is left in place.
  if (platform().display == &display) platform() = Platform{};
}

void TerminalPlatform::Install() {
  platform() = Platform{&display, &keyboard, &speaker, printer.get(), &clock};
}

}  // namespace mxv
