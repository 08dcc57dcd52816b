#pragma once
// The keyboard of a terminal: bytes read from a descriptor, decoded to key texts.
#include <cstddef>
#include <optional>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"

namespace mxv {

// How long a lone Esc waits for the rest of a key sequence before it counts as Esc.
inline constexpr int kEscapeDelayMs = 25;

// Keys from the terminal on fd. A terminal that goes away (end of input, a failed read, an
// ending signal seen through terminal_signals) throws InputEnded from every call after it.
class TerminalKeyboard : public Keyboard {
 public:
  // Reads fd, knowing the terminal's own key sequences; a lone Esc waits escape_delay_ms for
  // the rest of a key sequence.
  explicit TerminalKeyboard(int fd, KeySequences sequences = {}, int escape_delay_ms = kEscapeDelayMs);
  // Flushes the display, then blocks (in poll, never spinning) until a key arrives.
  Key ReadKey() override;
  // A key already typed, if any; waits only for the rest of a started key sequence.
  std::optional<Key> PollKey() override;
  // Reads and drops everything typed so far.
  void DiscardPending() override;
  // The next bytes were typed before the program took the terminal, under line modes that made
  // Enter a line feed: a line feed among them is read as Enter.
  void ExpectTypedAhead(std::size_t bytes) { typed_ahead_ = bytes; }

 private:
  enum class Wait { kTimedOut, kBytes, kWoken };
  // Waits up to timeout_ms (-1: for ever) for the terminal or a signal; feeds the bytes read.
  Wait WaitAndRead(int timeout_ms);
  // Waits out a started key sequence, so that it is decoded or taken as typed.
  void CompleteSequence();
  // Throws InputEnded when the terminal is gone or an ending signal arrived.
  void CheckEnded() const;
  // True while the display cannot show the screen: a key read then is dropped.
  bool Unseen() const;
  // Marks the terminal gone and throws InputEnded.
  [[noreturn]] void Gone();
  // The byte as typed: a line feed typed ahead was an Enter.
  unsigned char AsTyped(unsigned char byte);

  int fd_;
  int escape_delay_ms_;
  KeyDecoder decoder_;
  bool gone_ = false;
  std::size_t typed_ahead_ = 0;
};

}  // namespace mxv
