#include "terminal/terminal_signals.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace mxv::terminal_signals {

namespace {

constexpr int kEndSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile std::sig_atomic_t ended = 0;
volatile std::sig_atomic_t resized = 0;
int wake_pipe[2] = {-1, -1};
struct sigaction previous[NSIG];
bool installed = false;

// The emergency restore, kept in plain storage a signal handler may read.
char restore_bytes[512];
std::size_t restore_length = 0;
termios restore_modes;
volatile std::sig_atomic_t restore_armed = 0;

void Wake() {
  int saved_errno = errno;
  if (wake_pipe[1] >= 0) {
    ssize_t ignored = write(wake_pipe[1], "!", 1);  // a full pipe is already awake
    (void)ignored;
  }
  errno = saved_errno;
}

void OnEnd(int) {
  ended = 1;
  Wake();
}

void OnResize(int) {
  resized = 1;
  Wake();
}

// Puts the terminal back, then lets the signal kill the process as it would have
// (the handler was reset to the default on entry).
void OnFatal(int signal_number) {
  if (restore_armed) {
    ssize_t ignored = write(STDOUT_FILENO, restore_bytes, restore_length);
    (void)ignored;
    tcsetattr(STDIN_FILENO, TCSANOW, &restore_modes);
  }
  raise(signal_number);
}

void Catch(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, &previous[signal_number]);
}

}  // namespace

void Install() {
  ended = 0;
  resized = 0;
  if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  // SA_RESTART keeps other blocking calls (file writes, the record store) from failing with
  // EINTR; the wait for a key learns of the signal through the wake pipe.
  for (int s : kEndSignals) Catch(s, OnEnd, SA_RESTART);
  Catch(SIGWINCH, OnResize, SA_RESTART);
  // Back from a stop: the shell had the terminal meanwhile, and a resize then reached the
  // shell, not us; so the size is taken anew and everything redrawn.
  Catch(SIGCONT, OnResize, SA_RESTART);
  for (int s : kFatalSignals) Catch(s, OnFatal, SA_RESETHAND | SA_NODEFER);
  installed = true;
}

void Uninstall() {
  if (!installed) return;
  // Once told to end, a second hang-up (a closing terminal often sends more than one) must not
  // cut the closing path short, so further end signals are ignored from here on.
  for (int s : kEndSignals) {
    if (ended) {
      signal(s, SIG_IGN);
    } else {
      sigaction(s, &previous[s], nullptr);
    }
  }
  sigaction(SIGWINCH, &previous[SIGWINCH], nullptr);
  sigaction(SIGCONT, &previous[SIGCONT], nullptr);
  for (int s : kFatalSignals) sigaction(s, &previous[s], nullptr);
  for (int& fd : wake_pipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  // Nothing waits on the flags any more; a later session starts from none.
  ended = 0;
  resized = 0;
  restore_armed = 0;
  installed = false;
}

bool Ended() { return ended != 0; }

void NoteTerminalGone() {
  if (installed) ended = 1;
}

bool TakeResized() {
  bool was = resized != 0;
  resized = 0;
  return was;
}

int WakeFd() { return wake_pipe[0]; }

void DrainWake() {
  char buffer[64];
  while (wake_pipe[0] >= 0 && read(wake_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

void SetEmergencyRestore(const std::string& bytes, const termios& modes) {
  restore_armed = 0;
  // The compiler may not move the plain stores across the fences: a handler that sees the
  // restore armed sees all of it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restore_length = std::min(bytes.size(), sizeof restore_bytes);
  std::memcpy(restore_bytes, bytes.data(), restore_length);
  restore_modes = modes;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  restore_armed = 1;
}

void ClearEmergencyRestore() { restore_armed = 0; }

}  // namespace mxv::terminal_signals
