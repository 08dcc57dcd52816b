#pragma once
// Turns the bytes a terminal sends into key texts; knows nothing of terminals itself.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace mxv {

// The bytes a terminal says one of its keys sends, and the key text they stand for.
struct KeySequence {
  std::string bytes;
  Key key;
};
using KeySequences = std::vector<KeySequence>;

// Decodes xterm, tmux, rxvt and Linux-console key sequences and UTF-8 characters (as code
// page 437) into key texts. Keys outside the program's key table are dropped.
class KeyDecoder {
 public:
  KeyDecoder() = default;
  // Also knows the terminal's own sequences, matched exactly before the built-in forms; only
  // those that start with Esc and have a byte after it are taken (a single byte keeps its meaning).
  explicit KeyDecoder(KeySequences sequences);
  // Takes the next byte from the terminal; the keys it completes are queued for Take.
  void Feed(unsigned char byte);
  // No byte followed within the escape delay: a started sequence counts as typed keys
  // (Esc, then its other bytes as characters).
  void TimeOut();
  // True while bytes wait for the rest of a sequence; the reader then waits briefly and
  // calls TimeOut if nothing comes.
  bool Waiting() const { return !pending_.empty(); }
  // The oldest decoded key, if any.
  std::optional<Key> Take();
  // Forgets the keys decoded and the bytes waiting.
  void Reset();

 private:
  // Decodes as many whole keys from the front of pending_ as it holds; when timed_out, a
  // started sequence no more bytes will complete is taken as typed.
  void Drain(bool timed_out);

  KeySequences sequences_;
  std::string pending_;
  std::deque<Key> keys_;
};

}  // namespace mxv
