/*
 * Turns a terminal's bytes into keys: WaitAndRead polls the terminal together with the signal wake
 * descriptor and feeds what it reads to the decoder, from which ReadKey and PollKey take keys.
 * ReadKey loops until a key comes, while PollKey waits only to finish a started sequence. The end
 * of input sets gone_ and leaves by InputEnded.
 */
#include "terminal/terminal_keyboard.h"

#include <cerrno>
#include <utility>

#include <poll.h>
#include <unistd.h>

#include "platform/platform.h"
#include "terminal/terminal_signals.h"

namespace mxv {

TerminalKeyboard::TerminalKeyboard(int fd, KeySequences sequences, int escape_delay_ms)
    : fd_(fd), escape_delay_ms_(escape_delay_ms), decoder_(std::move(sequences)) {}

Key TerminalKeyboard::ReadKey() {
  if (platform().display) platform().display->Flush(screen());
  for (;;) {
    CheckEnded();
    if (auto key = decoder_.Take()) {
      if (Unseen()) continue;
      return *key;
    }
    // With no sequence started the wait has no limit; with one started, a timeout lets the decoder
    // settle what it holds.
    Wait result = WaitAndRead(decoder_.Waiting() ? escape_delay_ms_ : -1);
    if (result == Wait::kTimedOut) decoder_.TimeOut();
    // A signal woke the wait: the display may have to be drawn anew (a resize).
    if (result == Wait::kWoken && platform().display) platform().display->Flush(screen());
  }
}

std::optional<Key> TerminalKeyboard::PollKey() {
  CheckEnded();
  std::optional<Key> key = decoder_.Take();
  if (!key) {
    WaitAndRead(0);
    CompleteSequence();
    key = decoder_.Take();
  }
  return Unseen() ? std::nullopt : key;
}

bool TerminalKeyboard::Unseen() const { return platform().display && !platform().display->Shown(); }

void TerminalKeyboard::DiscardPending() {
  // A wake repeats the loop too, since typed bytes may still be waiting behind it.
  while (WaitAndRead(0) != Wait::kTimedOut) {
  }
  decoder_.Reset();
}

TerminalKeyboard::Wait TerminalKeyboard::WaitAndRead(int timeout_ms) {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {terminal_signals::WakeFd(), POLLIN, 0}};
  int ready = poll(fds, 2, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR) return Wait::kWoken;
    Gone();
  }
  if (ready == 0) return Wait::kTimedOut;
  // Wakes go first; typed bytes stay readable for the next call.
  if (fds[1].revents != 0) {
    terminal_signals::DrainWake();
    return Wait::kWoken;
  }
  // On a hang-up read still runs, and its result decides.
  if (fds[0].revents & POLLNVAL) Gone();
  unsigned char buffer[256];
  ssize_t got = read(fd_, buffer, sizeof buffer);
  if (got > 0) {
    for (ssize_t i = 0; i < got; ++i) decoder_.Feed(AsTyped(buffer[i]));
    return Wait::kBytes;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Wait::kWoken;
  Gone();  // end of input, or the terminal failed (EIO after a hang-up)
}

unsigned char TerminalKeyboard::AsTyped(unsigned char byte) {
  // With typed_ahead_ at 2, the bytes A, line feed, line feed become A, carriage return, line
  // feed.
  if (typed_ahead_ == 0) return byte;
  --typed_ahead_;
  return byte == '\n' ? '\r' : byte;
}

void TerminalKeyboard::CompleteSequence() {
  while (decoder_.Waiting()) {
    if (WaitAndRead(escape_delay_ms_) == Wait::kTimedOut) decoder_.TimeOut();
    CheckEnded();
  }
}

void TerminalKeyboard::CheckEnded() const {
  if (gone_ || terminal_signals::Ended()) throw InputEnded();
}

void TerminalKeyboard::Gone() {
  gone_ = true;
  terminal_signals::NoteTerminalGone();
  throw InputEnded();
}

}  // namespace mxv
