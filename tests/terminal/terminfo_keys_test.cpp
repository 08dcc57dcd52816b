/*
 * Checks that key sequences taken from a terminfo entry reach the key decoder and win over its
 * built-in ones. The fixture compiles an entry into a scratch folder, points TERMINFO at it and
 * loads it with setupterm, so that TerminfoKeySequences, which takes no argument, finds it as the
 * current terminal. The test then feeds the same bytes to a decoder given those sequences and to a
 * plain one, and expects the listed key from the first alone.
 */
#include "terminal/terminfo_keys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/key_names.h"
#include "support/scenario.h"

// Last: its capability macros would clash with names above.
#include <curses.h>
#include <term.h>

namespace mxv {
namespace {

std::string Hex(const std::string& bytes) {
  std::string text;
  // The byte is unsigned so that one above 127 still indexes the digits with 0 to 15: 0x1B gives
  // "1" and "B".
  for (unsigned char c : bytes) text += "0123456789ABCDEF"[c >> 4], text += "0123456789ABCDEF"[c & 15];
  return text;
}

// The decoder is taken by value: each call feeds a copy, and the caller's decoder starts the next
// sequence unchanged.
std::vector<Key> Decoded(KeyDecoder decoder, const std::string& bytes) {
  for (char c : bytes) decoder.Feed(static_cast<unsigned char>(c));
  decoder.TimeOut();
  std::vector<Key> keys;
  while (auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

// The terminfo entry of the terminal tests, compiled into a folder of its own and made the
// current terminal for the test.
class TerminfoKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string terminfo = folder_.scratch() + "/terminfo";
    std::string output;
    // With -x tic keeps capabilities outside the standard set; -o keeps the compiled entry out of
    // the user's own terminfo database.
    ASSERT_EQ(test::RunCommand({"/usr/bin/tic", "-x", "-o", terminfo,
                                MXV_SOURCE_DIR "/tests/terminal/odd_keys.terminfo"},
                               folder_.scratch(), &output),
              0)
        << output;
    // Copied before setenv, which may invalidate the pointer getenv gave.
    const char* previous = std::getenv("TERMINFO");
    if (previous) previous_terminfo_ = previous;
    setenv("TERMINFO", terminfo.c_str(), 1);
    int error = 0;
    ASSERT_EQ(setupterm("mxv-odd-keys", STDOUT_FILENO, &error), OK) << "setupterm error " << error;
    // Reached only if setupterm succeeded. TearDown runs after a failed SetUp too, and must not
    // then free a terminal this test did not load.
    set_up_ = true;
  }
  void TearDown() override {
    if (set_up_) del_curterm(cur_term);
    if (previous_terminfo_) {
      setenv("TERMINFO", previous_terminfo_->c_str(), 1);
    } else {
      unsetenv("TERMINFO");
    }
  }

 private:
  test::DataFolder folder_{test::DataFolder::Start::kEmpty};
  std::optional<std::string> previous_terminfo_;
  bool set_up_ = false;
};

TEST_F(TerminfoKeysTest, EveryKeyOfTheEntryDecodesToItsKeyText) {
  struct Case {
    const char* bytes;
    Key key;
  };
  const Case cases[] = {
      {"\x1b[224z", keys::FunctionKey(1)}, {"\x1b[225z", keys::FunctionKey(2)},
      {"\x1b[226z", keys::FunctionKey(3)}, {"\x1b[227z", keys::FunctionKey(4)},
      {"\x1b[228z", keys::FunctionKey(5)}, {"\x1b[229z", keys::FunctionKey(6)},
      {"\x1b[230z", keys::FunctionKey(7)}, {"\x1b[231z", keys::FunctionKey(8)},
      {"\x1b[232z", keys::FunctionKey(9)}, {"\x1b[233z", keys::FunctionKey(10)},
      {"\x1b[192z", keys::kF11}, {"\x1b[193z", keys::kF12},
      {"\x1b[301z", keys::kUp}, {"\x1b[302z", keys::kDown},
      {"\x1b[303z", keys::kLeft}, {"\x1b[304z", keys::kRight},
      {"\x1b[214z", keys::kHome}, {"\x1b[220z", keys::kEnd},
      {"\x1b[3~", keys::kIns}, {"\x1b[2~", keys::kDel},  // xterm's Del and Ins, swapped
      {"\x1b[216z", keys::kPgUp}, {"\x1b[222z", keys::kPgDn}, {"\x1b[305z", keys::kShiftTab},
      {"\x1b[313z", keys::kCtrlLeft}, {"\x1b[314z", keys::kCtrlRight},
      {"\x1b[315z", keys::kCtrlHome}, {"\x1b[316z", keys::kCtrlEnd},
      {"\x1b[317z", keys::kCtrlPgUp}, {"\x1b[318z", keys::kCtrlPgDn},
  };
  const KeySequences sequences = TerminfoKeySequences();
  // Equal sizes show that the entry yields no sequence beyond those listed.
  EXPECT_EQ(sequences.size(), std::size(cases));
  const KeyDecoder decoder(sequences);
  for (const Case& c : cases) {
    EXPECT_EQ(Decoded(decoder, c.bytes), std::vector<Key>{c.key}) << "bytes " << Hex(c.bytes);
    // A plain decoder must not give the same key, or the check above could pass without the entry
    // being read.
    EXPECT_NE(Decoded(KeyDecoder(), c.bytes), std::vector<Key>{c.key}) << "known without the entry: " << Hex(c.bytes);
  }
  // What the entry does not name keeps the built-in forms.
  EXPECT_EQ(Decoded(decoder, "\x1b[A\x1b[21~x"), (std::vector<Key>{keys::kUp, keys::kF10, "x"}));
}

}  // namespace
}  // namespace mxv
