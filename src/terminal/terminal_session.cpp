#include "terminal/terminal_session.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/curses_palette.h"
#include "platform/screen.h"
#include "terminal/terminal_signals.h"
#include "terminal/terminfo_keys.h"

// Last: its capability macros (cursor_visible, lines, ...) would clash with names above.
#include <term.h>

namespace mxv {

namespace {

SCREEN* active_screen = nullptr;
const char* cursor_reset = nullptr;  // the terminal's reset-cursor-style string, if any
std::string captured;                // tputs output being collected

int Capture(int c) {
  captured += static_cast<char>(c);
  return c;
}

// A string capability of the terminal, or nullptr when it has none.
const char* StringCapability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// The bytes a capability sends, padding worked out.
std::string Bytes(const char* capability) {
  captured.clear();
  if (capability) tputs(capability, 1, Capture);
  return captured;
}

bool Utf8CharacterType() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// Wide characters need a UTF-8 character type. Only LC_CTYPE is taken from the environment:
// a decimal comma from LC_NUMERIC would change how the program reads and writes numbers.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (Utf8CharacterType()) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") && Utf8CharacterType()) return;
  throw TerminalUnusable("No UTF-8 locale is available (not even C.UTF-8).");
}

void RestoreAtExit() { TerminalSession::Restore(); }

[[noreturn]] void Refuse(const std::string& message) {
  TerminalSession::Restore();
  throw TerminalUnusable(message);
}

std::string TerminalName() {
  const char* term = std::getenv("TERM");
  return term ? term : "";
}

// Why the terminal type cannot be used: TERM names no known type, or names none at all.
std::string UnknownTypeMessage() {
  if (TerminalName().empty()) return "TERM is not set, so the terminal type is not known.";
  return "The terminal type \"" + TerminalName() + "\" is not known.";
}

}  // namespace

TerminalSession::TerminalSession() {
  if (active_screen) throw std::logic_error("a terminal session is already active");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnusable("Standard input and output must be a terminal.");
  UseUtf8Characters();
  termios modes;
  if (tcgetattr(STDIN_FILENO, &modes) != 0)
    throw TerminalUnusable("The terminal's modes cannot be read.");
  // Keys typed ahead of the start wait in the input queue, their Enter made a line feed.
  int queued = 0;
  if ((modes.c_iflag & ICRNL) && ioctl(STDIN_FILENO, FIONREAD, &queued) == 0 && queued > 0)
    typed_ahead_ = static_cast<std::size_t>(queued);
  // The size is the terminal's own, as a resize reads it: LINES and COLUMNS exported by a shell
  // go stale as soon as the window is resized. They count only where the terminal tells none.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    use_env(FALSE);
    use_tioctl(TRUE);
  }
  // The type is checked on its own first: a newterm that fails leaks its half-made screen.
  int setup_error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &setup_error) != OK)
    throw TerminalUnusable(UnknownTypeMessage());
  del_curterm(cur_term);
  // Our handlers go in first, so that curses leaves SIGTERM, SIGINT and SIGWINCH to us.
  terminal_signals::Install();
  active_screen = newterm(nullptr, stdout, stdin);
  if (!active_screen) {
    terminal_signals::Uninstall();
    throw TerminalUnusable(UnknownTypeMessage());
  }
  static const bool restore_at_exit = std::atexit(RestoreAtExit) == 0;
  (void)restore_at_exit;
  if (!has_colors() || start_color() != OK || COLORS < 8 || COLOR_PAIRS < 64)
    Refuse("The terminal \"" + TerminalName() + "\" shows no colours; a colour terminal is needed.");
  if (LINES < kScreenRows || COLS < kScreenCols)
    Refuse("The terminal is " + std::to_string(COLS) + " x " + std::to_string(LINES) +
           "; it must be at least 80 x 25.");
  sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS >= 128;
  DefineColourPairs(sixteen_colours_);
  raw();
  noecho();
  nonl();
  typeahead(-1);  // curses must not read the keyboard, nor cut updates short when keys wait
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  cursor_style_ = StringCapability("Ss");
  cursor_reset = StringCapability("Se");
  key_sequences_ = TerminfoKeySequences();
  terminal_signals::SetEmergencyRestore(
      Bytes(StringCapability("sgr0")) + Bytes(StringCapability("cnorm")) + Bytes(cursor_reset) +
          Bytes(StringCapability("rmcup")),
      modes);
  erase();
}

TerminalSession::~TerminalSession() { Restore(); }

void TerminalSession::Restore() {
  if (!active_screen) return;
  terminal_signals::ClearEmergencyRestore();
  if (cursor_reset) {
    putp(cursor_reset);
    std::fflush(stdout);
  }
  endwin();
  delscreen(active_screen);
  active_screen = nullptr;
  cursor_reset = nullptr;
  terminal_signals::Uninstall();
}

}  // namespace mxv
