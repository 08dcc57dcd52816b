#include "platform/key_decoder.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_names.h"

namespace mxv {

namespace {

constexpr char kEscByte = '\x1b';

// What the bytes at the front of the pending input amount to.
struct Match {
  enum Kind { kNeedMore, kKey, kDrop } kind;
  std::size_t length = 0;  // bytes used (kKey, kDrop)
  Key key;
};

Match NeedMore() { return {Match::kNeedMore, 0, {}}; }
Match Found(std::size_t length, Key key) { return {Match::kKey, length, std::move(key)}; }
Match Dropped(std::size_t length) { return {Match::kDrop, length, {}}; }

bool IsFunctionKey(const Key& key) {
  return key.size() == 2 && key[0] == '\0' && key[1] >= 59 && key[1] <= 68;
}

// The Ctrl form of a key, where the key table has one.
std::optional<Key> CtrlOf(const Key& key) {
  if (key == keys::kLeft) return keys::kCtrlLeft;
  if (key == keys::kRight) return keys::kCtrlRight;
  if (key == keys::kHome) return keys::kCtrlHome;
  if (key == keys::kEnd) return keys::kCtrlEnd;
  if (key == keys::kPgUp) return keys::kCtrlPgUp;
  if (key == keys::kPgDn) return keys::kCtrlPgDn;
  return std::nullopt;
}

// Applies an xterm modifier number (1 none, 2 Shift, 5 Ctrl, ...) to a key. Shift leaves the
// cursor keys as they are, as on the PC; other combinations are not in the key table.
std::optional<Key> WithModifier(const Key& key, int modifier) {
  if (modifier == 1) return key;
  if (modifier == 2 && !IsFunctionKey(key)) return key;
  if (modifier == 5) return CtrlOf(key);
  return std::nullopt;
}

// The key of "ESC [ n ~" (and of rxvt's "ESC [ n ^").
std::optional<Key> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return keys::kHome;
    case 2: return keys::kIns;
    case 3: return keys::kDel;
    case 4: case 8: return keys::kEnd;
    case 5: return keys::kPgUp;
    case 6: return keys::kPgDn;
    default: break;
  }
  if (n >= 11 && n <= 15) return keys::FunctionKey(n - 10);
  if (n >= 17 && n <= 21) return keys::FunctionKey(n - 11);
  // F11 and F12 are outside the key table, but on the PC they were keys all the same: they
  // answer "any key" and clear a message, and everything else passes them over.
  if (n == 23) return keys::kF11;
  if (n == 24) return keys::kF12;
  return std::nullopt;
}

// The key of a cursor-key final byte (A-D, H, F), of P-S (F1-F4) and of rxvt's a-d (Shift).
std::optional<Key> LetterKey(char final, int& modifier) {
  switch (final) {
    case 'A': return keys::kUp;
    case 'B': return keys::kDown;
    case 'C': return keys::kRight;
    case 'D': return keys::kLeft;
    case 'H': return keys::kHome;
    case 'F': return keys::kEnd;
    case 'P': case 'Q': case 'R': case 'S': return keys::FunctionKey(final - 'P' + 1);
    case 'a': case 'b': case 'c': case 'd':
      modifier = 2;
      return LetterKey(static_cast<char>(final - 'a' + 'A'), modifier);
    default: return std::nullopt;
  }
}

// Splits CSI parameters "1;5" into numbers; nullopt when they are not plain numbers.
std::optional<std::vector<int>> Parameters(std::string_view text) {
  std::vector<int> numbers{0};
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() > 1000) return std::nullopt;
      numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

Match KeyOrDrop(std::size_t length, std::optional<Key> key) {
  return key ? Found(length, *key) : Dropped(length);
}

// "ESC [ params final": a control sequence; b starts with ESC [.
Match DecodeCsi(std::string_view b) {
  if (b.size() < 3) return NeedMore();
  if (b[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (b.size() < 4) return NeedMore();
    if (static_cast<unsigned char>(b[3]) < 0x20) return Found(1, keys::kEsc);
    return KeyOrDrop(4, b[3] >= 'A' && b[3] <= 'E' ? std::optional(keys::FunctionKey(b[3] - 'A' + 1))
                                                   : std::nullopt);
  }
  std::size_t i = 2;
  for (; i < b.size(); ++i) {
    auto c = static_cast<unsigned char>(b[i]);
    if ((c >= 0x40 && c <= 0x7E) || c == '$') break;  // rxvt ends Shift keys with $
    // Not part of a control sequence: it was Esc typed before other keys.
    if (c < 0x30 || c > 0x3F) return Found(1, keys::kEsc);
  }
  if (i == b.size()) return NeedMore();
  const std::size_t length = i + 1;
  const char final = b[i];
  auto params = Parameters(b.substr(2, i - 2));
  if (!params) return Dropped(length);
  int first = (*params)[0] == 0 ? 1 : (*params)[0];
  int modifier = params->size() > 1 && (*params)[1] != 0 ? (*params)[1] : 1;
  if (final == 'Z') return Found(length, keys::kShiftTab);
  if (final == '~') {
    auto key = TildeKey(first);
    return KeyOrDrop(length, key ? WithModifier(*key, modifier) : std::nullopt);
  }
  if (final == '^' || final == '$') {  // rxvt: Ctrl or Shift with the "~" numbers
    auto key = TildeKey(first);
    return KeyOrDrop(length, key ? WithModifier(*key, final == '^' ? 5 : 2) : std::nullopt);
  }
  auto key = LetterKey(final, modifier);
  return KeyOrDrop(length, key ? WithModifier(*key, modifier) : std::nullopt);
}

// "ESC O x": application-mode cursor keys, F1-F4, rxvt Ctrl-Left/Right and the keypad.
Match DecodeSs3(std::string_view b) {
  if (b.size() < 3) return NeedMore();
  const char c = b[2];
  if (static_cast<unsigned char>(c) < 0x20) return Found(1, keys::kEsc);
  if (c == 'M') return Found(3, keys::kEnter);
  if (c == 'c') return Found(3, keys::kCtrlRight);
  if (c == 'd') return Found(3, keys::kCtrlLeft);
  if (c == 'a' || c == 'b') return Dropped(3);  // rxvt Ctrl-Up/Down: not in the key table
  if (c >= 'j' && c <= 'y') return Found(3, Key(1, static_cast<char>(c - 0x40)));  // keypad * + , - . / 0-9
  int modifier = 1;
  auto key = LetterKey(c, modifier);
  return KeyOrDrop(3, key);
}

// A UTF-8 character, as the code page 437 character it shows; one the code page lacks is the
// unknown-character key, so that it can be refused aloud.
Match DecodeUtf8(std::string_view b) {
  const Utf8Character character = DecodeUtf8Character(b);
  if (character.outcome == Utf8Character::kCut) return NeedMore();
  if (character.outcome == Utf8Character::kInvalid) return Dropped(character.length);
  const std::optional<std::uint8_t> byte = UnicodeToCp437(character.code_point);
  // The glyphs of the control range (a pasted arrow is Esc's) must not act as control keys.
  if (!byte) return Found(character.length, keys::kUnknownCharacter);
  if (*byte < 0x20 || *byte == 0x7F) return Dropped(character.length);
  return Found(character.length, Key(1, static_cast<char>(*byte)));
}

// The terminal's own sequences: the longest one the bytes start with, or more bytes while
// they could still become a longer one (unless none will come); nullopt when none fits.
std::optional<Match> DecodeSequence(const KeySequences& sequences, std::string_view b, bool timed_out) {
  const KeySequence* longest = nullptr;
  bool could_grow = false;
  for (const KeySequence& s : sequences) {
    if (b.starts_with(s.bytes)) {
      if (!longest || s.bytes.size() > longest->bytes.size()) longest = &s;
    } else if (std::string_view(s.bytes).starts_with(b)) {
      could_grow = true;
    }
  }
  if (could_grow && !timed_out) return NeedMore();
  if (longest) return Found(longest->bytes.size(), longest->key);
  return std::nullopt;
}

Match Decode(const KeySequences& sequences, std::string_view b, bool timed_out) {
  auto c = static_cast<unsigned char>(b[0]);
  if (c == kEscByte && !sequences.empty())
    if (auto m = DecodeSequence(sequences, b, timed_out)) return *m;
  if (c == kEscByte) {
    if (b.size() < 2) return NeedMore();
    if (b[1] == '[') return DecodeCsi(b);
    if (b[1] == 'O') return DecodeSs3(b);
    return Found(1, keys::kEsc);
  }
  if (c >= 0x80) return DecodeUtf8(b);
  if (c == 0x7F || c == 0x08) return Found(1, keys::kBackspace);
  if (c == 0) return Found(1, ExtendedKey(3));  // Ctrl-@, as the PC gives it
  return Found(1, Key(1, static_cast<char>(c)));
}

}  // namespace

KeyDecoder::KeyDecoder(KeySequences sequences) {
  for (KeySequence& s : sequences)
    if (s.bytes.size() >= 2 && s.bytes[0] == kEscByte) sequences_.push_back(std::move(s));
}

void KeyDecoder::Feed(unsigned char byte) {
  pending_ += static_cast<char>(byte);
  Drain(false);
}

void KeyDecoder::TimeOut() { Drain(true); }

std::optional<Key> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Reset() {
  pending_.clear();
  keys_.clear();
}

void KeyDecoder::Drain(bool timed_out) {
  while (!pending_.empty()) {
    Match m = Decode(sequences_, pending_, timed_out);
    if (m.kind == Match::kNeedMore) {
      if (!timed_out) return;
      // Nothing completes it: Esc was typed on its own (else a UTF-8 character was cut short).
      m = pending_[0] == kEscByte ? Found(1, keys::kEsc) : Dropped(1);
    }
    if (m.kind == Match::kKey) keys_.push_back(std::move(m.key));
    pending_.erase(0, m.length);
  }
}

}  // namespace mxv
