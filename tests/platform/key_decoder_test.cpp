#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_names.h"

namespace mxv {
namespace {

// Feeds bytes one at a time and collects the keys; a time-out follows when timed_out.
std::vector<Key> Decoded(KeyDecoder& decoder, std::string_view bytes, bool timed_out = true) {
  for (char c : bytes) decoder.Feed(static_cast<unsigned char>(c));
  if (timed_out) decoder.TimeOut();
  std::vector<Key> keys;
  while (auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

std::vector<Key> Decoded(std::string_view bytes) {
  KeyDecoder decoder;
  return Decoded(decoder, bytes);
}

std::string Hex(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& key : keys) {
    for (unsigned char c : key) text += "0123456789ABCDEF"[c >> 4], text += "0123456789ABCDEF"[c & 15];
    text += ' ';
  }
  return text;
}

struct Case {
  const char* bytes;
  Key key;
};

// Every entry of the key table, in the forms xterm, tmux, rxvt and the Linux console send.
TEST(KeyDecoder, EveryKeyOfTheKeyTable) {
  const Case cases[] = {
      {"\x1b", keys::kEsc}, {"\t", keys::kTab}, {"\x7f", keys::kBackspace}, {"\x08", keys::kBackspace},
      {"\r", keys::kEnter}, {"\x1b[Z", keys::kShiftTab},
      {"\x1b[H", keys::kHome}, {"\x1bOH", keys::kHome}, {"\x1b[1~", keys::kHome}, {"\x1b[7~", keys::kHome},
      {"\x1b[F", keys::kEnd}, {"\x1bOF", keys::kEnd}, {"\x1b[4~", keys::kEnd}, {"\x1b[8~", keys::kEnd},
      {"\x1b[3~", keys::kDel}, {"\x1b[2~", keys::kIns},
      {"\x1b[5~", keys::kPgUp}, {"\x1b[6~", keys::kPgDn},
      {"\x1b[A", keys::kUp}, {"\x1b[B", keys::kDown}, {"\x1b[C", keys::kRight}, {"\x1b[D", keys::kLeft},
      {"\x1bOA", keys::kUp}, {"\x1bOB", keys::kDown}, {"\x1bOC", keys::kRight}, {"\x1bOD", keys::kLeft},
      {"\x1b[1;5H", keys::kCtrlHome}, {"\x1b[7^", keys::kCtrlHome},
      {"\x1b[1;5F", keys::kCtrlEnd}, {"\x1b[8^", keys::kCtrlEnd},
      {"\x1b[1;5D", keys::kCtrlLeft}, {"\x1bOd", keys::kCtrlLeft},
      {"\x1b[1;5C", keys::kCtrlRight}, {"\x1bOc", keys::kCtrlRight},
      {"\x1b[5;5~", keys::kCtrlPgUp}, {"\x1b[5^", keys::kCtrlPgUp},
      {"\x1b[6;5~", keys::kCtrlPgDn}, {"\x1b[6^", keys::kCtrlPgDn},
      {"\x1bOP", keys::FunctionKey(1)}, {"\x1b[11~", keys::FunctionKey(1)}, {"\x1b[[A", keys::FunctionKey(1)},
      {"\x1bOQ", keys::FunctionKey(2)}, {"\x1b[12~", keys::FunctionKey(2)}, {"\x1b[[B", keys::FunctionKey(2)},
      {"\x1bOR", keys::FunctionKey(3)}, {"\x1b[13~", keys::FunctionKey(3)},
      {"\x1bOS", keys::FunctionKey(4)}, {"\x1b[14~", keys::FunctionKey(4)},
      {"\x1b[15~", keys::FunctionKey(5)}, {"\x1b[[E", keys::FunctionKey(5)},
      {"\x1b[17~", keys::FunctionKey(6)}, {"\x1b[18~", keys::FunctionKey(7)},
      {"\x1b[19~", keys::FunctionKey(8)}, {"\x1b[20~", keys::FunctionKey(9)},
      {"\x1b[21~", keys::FunctionKey(10)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hex(Decoded(c.bytes)), Hex({c.key})) << "bytes " << Hex({c.bytes}) ;
}

TEST(KeyDecoder, CharactersAndWhatThePcMakesOfThem) {
  const Case cases[] = {
      {"a", "a"}, {"Z", "Z"}, {" ", " "}, {"~", "~"}, {"\x03", "\x03"}, {"\n", "\n"},
      {"ä", "\x84"}, {"Ç", "\x80"}, {"é", "\x82"}, {"£", "\x9C"},  // UTF-8 as code page 437
      {"\x1b[1;2A", keys::kUp}, {"\x1b[a", keys::kUp}, {"\x1b[2$", keys::kIns},  // Shift leaves them
      {"\x1bOM", keys::kEnter}, {"\x1bOq", "1"}, {"\x1bOk", "+"},  // application keypad
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(Decoded(c.bytes)), Hex({c.key})) << "bytes " << Hex({c.bytes});
  KeyDecoder decoder;
  decoder.Feed(0);  // Ctrl-@: the PC gives NUL 3
  EXPECT_EQ(decoder.Take(), ExtendedKey(3));
}

TEST(KeyDecoder, KeysOutsideTheTableAreDropped) {
  for (const char* bytes : {"\x1b[1;5A", "\x1b[1;3D", "\x1b[1;2P", "\x1b[1;5P",
                            "\x1b[?1;2c", "\x1b[99~", "\x1bOa", "\x1b[11;2~", "\xff", "\x80",
                            "←", "♪", "⌂"})  // glyphs of Esc, Enter and 0x7F: not control keys
    EXPECT_EQ(Hex(Decoded(bytes)), "") << "bytes " << Hex({bytes});
  // A whole character the code page lacks is one key of its own, so that it can be refused aloud.
  for (const char* bytes : {"€", "中", "😀"})
    EXPECT_EQ(Hex(Decoded(bytes)), Hex({keys::kUnknownCharacter})) << "bytes " << Hex({bytes});
  EXPECT_EQ(Hex(Decoded("é")), Hex({"\x82"}));
  // Dropping one key leaves the next intact.
  EXPECT_EQ(Hex(Decoded("\x1b[99~x")), Hex({"x"}));
  // F11 and F12 come through as the PC's extended keys 133 and 134, which nothing acts on.
  EXPECT_EQ(Hex(Decoded("\x1b[23~\x1b[24~")), Hex({ExtendedKey(133), ExtendedKey(134)}));
}

TEST(KeyDecoder, KeysArrivingTogetherAreSeparated) {
  KeyDecoder decoder;  // no time-out needed: each key is complete when the next begins
  EXPECT_EQ(Hex(Decoded(decoder, "\x1b[21~\x1b[Z\x1b[1;5D\x1b[6;5~\x1b\x7f\r", false)),
            Hex({keys::kF10, keys::kShiftTab, keys::kCtrlLeft, keys::kCtrlPgDn, keys::kEsc,
                 keys::kBackspace, keys::kEnter}));
  EXPECT_EQ(Hex(Decoded("\x1b\x1b\x1b[A\x1bx")), Hex({keys::kEsc, keys::kEsc, keys::kUp, keys::kEsc, "x"}));
}

TEST(KeyDecoder, AStartedSequenceWaitsThenCountsAsTypedOnTimeOut) {
  KeyDecoder decoder;
  EXPECT_EQ(Hex(Decoded(decoder, "\x1b", false)), "");
  EXPECT_TRUE(decoder.Waiting());
  decoder.TimeOut();
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(decoder.Take(), keys::kEsc);

  EXPECT_EQ(Hex(Decoded(decoder, "\x1b[1;5", false)), "");
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_EQ(Hex(Decoded(decoder, "D", false)), Hex({keys::kCtrlLeft}));  // completed in time
  // Esc, then [ and 1 typed quickly: no sequence came of it.
  EXPECT_EQ(Hex(Decoded(decoder, "\x1b[1")), Hex({keys::kEsc, "[", "1"}));
  // An unfinished UTF-8 character is dropped.
  EXPECT_EQ(Hex(Decoded(decoder, "\xc3")), "");
  EXPECT_EQ(Hex(Decoded(decoder, "\xc3\xa4", false)), Hex({"\x84"}));
}

// The terminal's own sequences come first, exactly; what they do not match keeps the built-in
// forms, and a sequence that could still grow waits for its rest.
TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
  const KeySequences sequences = {
      {"\x1b[224z", keys::FunctionKey(1)},  // unknown to the built-in forms
      {"\x1bOw", keys::kUp},                // the keypad's 7 in the built-in forms
      {"\x1b[Ax", keys::FunctionKey(2)},    // grows a key the built-in forms know
      {"\x1bOx", keys::FunctionKey(5)},     // and a longer one of its own
      {"\x1bOxy", keys::FunctionKey(6)},
      {"\x7f", keys::kDel}, {"\x1b", keys::FunctionKey(3)}, {"q", keys::FunctionKey(4)},  // not taken
  };
  struct SequenceCase {
    const char* bytes;
    bool timed_out;
    std::vector<Key> keys;
  };
  const SequenceCase cases[] = {
      {"\x1b[224z", false, {keys::FunctionKey(1)}},
      {"\x1bOw", false, {keys::kUp}},
      {"\x1b[A", false, {}},  // waits: an x would make it F2
      {"\x1b[A", true, {keys::kUp}},
      {"\x1b[Ax", false, {keys::FunctionKey(2)}},
      {"\x1b[Aq", false, {keys::kUp, "q"}},
      {"\x1bOxy", false, {keys::FunctionKey(6)}},
      {"\x1bOx", true, {keys::FunctionKey(5)}},
      {"\x1bOxz", false, {keys::FunctionKey(5), "z"}},
      {"\x1b[22", true, {keys::kEsc, "[", "2", "2"}},
      {"\x1b[21~\x1b[1;5D", false, {keys::kF10, keys::kCtrlLeft}},
      {"\x7fq\x1b", true, {keys::kBackspace, "q", keys::kEsc}},
  };
  for (const SequenceCase& c : cases) {
    KeyDecoder decoder(sequences);
    EXPECT_EQ(Hex(Decoded(decoder, c.bytes, c.timed_out)), Hex(c.keys))
        << "bytes " << Hex({c.bytes}) << (c.timed_out ? ", timed out" : "");
  }
  KeyDecoder decoder(sequences);
  Decoded(decoder, "\x1b[22", false);
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_EQ(Hex(Decoded(decoder, "4z", false)), Hex({keys::FunctionKey(1)}));
}

TEST(KeyDecoder, ResetForgetsKeysAndWaitingBytes) {
  KeyDecoder decoder;
  Decoded(decoder, "ab\x1b[", false);
  decoder.Feed('x');
  decoder.Reset();
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(Hex(Decoded(decoder, "\x1b[B")), Hex({keys::kDown}));
}

}  // namespace
}  // namespace mxv
