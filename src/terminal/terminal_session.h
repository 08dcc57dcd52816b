#pragma once
// The curses session on standard input and output: started, checked and always put back.
#include <cstddef>
#include <stdexcept>
#include <string>

#include <termios.h>

#include "platform/key_decoder.h"

namespace mxv {

// The terminal cannot show the program (not a terminal, no colours, smaller than 80 x 25,
// no UTF-8); what() is the message for the user.
struct TerminalUnusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Starts curses in raw mode with the DOS colour pairs and the signal handling of
// terminal_signals; only one exists at a time. The terminal is restored by the destructor,
// at exit() and on a fatal signal.
class TerminalSession {
 public:
  // Throws TerminalUnusable, with the terminal left as it was.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // True when the terminal has 16 foreground colours; else bright ones are drawn bold.
  bool SixteenColours() const { return sixteen_colours_; }
  // The terminal's set-cursor-style string (DECSCUSR), or nullptr when it has none.
  const char* CursorStyle() const { return cursor_style_; }
  // The key sequences the terminal's terminfo entry names, read at start.
  const mxv::KeySequences& TerminfoKeys() const { return key_sequences_; }
  // The bytes typed ahead of the start while the shell's line modes turned Enter into a line
  // feed (0 when they kept it); they wait in the terminal's input queue.
  std::size_t TypedAhead() const { return typed_ahead_; }

  // Ends curses and puts the terminal modes back; does nothing when no session is active.
  static void Restore();

 private:
  bool sixteen_colours_ = false;
  const char* cursor_style_ = nullptr;
  mxv::KeySequences key_sequences_;
  std::size_t typed_ahead_ = 0;
};

}  // namespace mxv
