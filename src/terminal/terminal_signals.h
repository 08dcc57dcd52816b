#pragma once
// The signals that end or disturb a terminal run, turned into flags the program looks at
// when it waits for a key (a signal handler itself does nothing that is unsafe there).
#include <string>

#include <termios.h>

namespace mxv::terminal_signals {

// Catches SIGHUP, SIGTERM, SIGINT and SIGQUIT (the run is to end), SIGWINCH and SIGCONT (the
// terminal may have changed size) and the fatal signals (the terminal is put back, then the
// signal goes on).
// Clears the flags. Installing twice without Uninstall is not allowed.
void Install();
// Puts the signal handling back as it was before Install; after an ending signal, further
// ending signals are ignored instead, so the closing path runs to its end. Clears the flags
// and the emergency restore.
void Uninstall();

// True once an ending signal arrived; the next wait for a key ends the run.
bool Ended();
// The terminal went away without a signal yet (a read failed): the run ends as for one, and
// the hang-up that a closing terminal sends after it must not cut the closing path short.
void NoteTerminalGone();
// True when the terminal changed size since the last call.
bool TakeResized();
// A descriptor that becomes readable when any of the signals arrives (-1 when not installed);
// waiting for a key polls it beside the terminal.
int WakeFd();
// Empties WakeFd after it became readable.
void DrainWake();

// What a fatal signal writes to the terminal and the terminal modes it sets back before
// the process dies (prepared while the terminal is in its normal state).
void SetEmergencyRestore(const std::string& bytes, const termios& modes);
// Forgets the emergency restore (the terminal was restored the ordinary way).
void ClearEmergencyRestore();

}  // namespace mxv::terminal_signals
