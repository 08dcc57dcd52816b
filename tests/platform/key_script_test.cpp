/*
 * Turns key scripts into keys and plays them through the keyboard of a headless platform.
 * ParseKeyScript yields keys that carry a typed-ahead flag; ReadKey waits for the next key, while
 * PollKey and DiscardPending stop at a key without the flag. Install puts the headless devices
 * into the global platform(), which the tests reset when they end.
 */
#include "platform/headless_platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/key_names.h"

namespace mxv {
namespace {

// Leaves no platform installed when a test ends, however it ends.
struct PlatformReset {
  ~PlatformReset() { platform() = Platform{}; }
};

std::vector<Key> KeysOf(std::string_view script) {
  std::vector<Key> keys;
  for (const ScriptedKey& k : ParseKeyScript(script)) keys.push_back(k.key);
  return keys;
}

TEST(KeyScript, PlainCharactersAndNamedKeys) {
  EXPECT_EQ(KeysOf("a1 {Enter}"), (std::vector<Key>{"a", "1", " ", "\r"}));
  struct Case { const char* script; Key key; };
  const Case cases[] = {
      {"{Esc}", "\x1b"},           {"{Tab}", "\t"},
      {"{BS}", "\b"},              {"{ShiftTab}", ExtendedKey(15)},
      {"{Up}", ExtendedKey(72)},   {"{Down}", ExtendedKey(80)},
      {"{Left}", ExtendedKey(75)}, {"{Right}", ExtendedKey(77)},
      {"{Home}", ExtendedKey(71)}, {"{End}", ExtendedKey(79)},
      {"{PgUp}", ExtendedKey(73)}, {"{PgDn}", ExtendedKey(81)},
      {"{Ins}", ExtendedKey(82)},  {"{Del}", ExtendedKey(83)},
      {"{CtrlLeft}", ExtendedKey(115)}, {"{CtrlRight}", ExtendedKey(116)},
      {"{CtrlHome}", ExtendedKey(119)}, {"{CtrlEnd}", ExtendedKey(117)},
      {"{CtrlPgUp}", ExtendedKey(132)}, {"{CtrlPgDn}", ExtendedKey(118)},
      {"{F1}", ExtendedKey(59)},   {"{F4}", ExtendedKey(62)},
      {"{F10}", ExtendedKey(68)},  {"{LBrace}", "{"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysOf(c.script), std::vector<Key>{c.key}) << c.script;
}

TEST(KeyScript, AheadMarksOnlyTheNextKey) {
  // {ahead} adds no key of its own but flags the one that follows, so these six pieces make four
  // keys.
  auto keys = ParseKeyScript("a{ahead}b{ahead}{F10}c");
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_FALSE(keys[0].typed_ahead);
  EXPECT_TRUE(keys[1].typed_ahead);
  EXPECT_TRUE(keys[2].typed_ahead);
  EXPECT_EQ(keys[2].key, keys::kF10);
  EXPECT_FALSE(keys[3].typed_ahead);
}

TEST(KeyScript, UnknownOrUnclosedNamesAreErrors) {
  // Names must match in case as well, so {enter} is refused although {Enter} is a key.
  for (const char* script : {"{F11}", "{enter}", "{}", "ab{Enter", "{ahead"})
    EXPECT_THROW(ParseKeyScript(script), std::invalid_argument) << script;
}

TEST(ScriptKeyboard, ReadKeyFlushesTheDisplayAndEndsWhenTheScriptRunsOut) {
  HeadlessPlatform h;
  // Declared after h and so destroyed before it: the global is cleared while h still exists, also
  // when a failed assertion leaves the test early.
  PlatformReset reset;
  h.keyboard.Add("x{Enter}");
  h.Install();
  screen().PutText(1, 1, "shown", 7);
  EXPECT_EQ(h.keyboard.ReadKey(), "x");
  ASSERT_EQ(h.display.snapshots.size(), 1u);
  EXPECT_EQ(h.display.snapshots[0].RowText(1).substr(0, 5), "shown");
  EXPECT_EQ(h.keyboard.ReadKey(), "\r");
  EXPECT_THROW(h.keyboard.ReadKey(), InputEnded);
  // The third snapshot comes from the read that threw: ReadKey flushes the display before it finds
  // the script empty.
  EXPECT_EQ(h.display.snapshots.size(), 3u);
}

TEST(ScriptKeyboard, PollAndDiscardSeeOnlyKeysTypedAhead) {
  HeadlessPlatform h;
  PlatformReset reset;
  h.keyboard.Add("{ahead}C{ahead}d{Enter}");
  h.Install();
  EXPECT_EQ(h.keyboard.PollKey(), Key("C"));
  h.keyboard.DiscardPending();  // throws away d, which was waiting
  EXPECT_EQ(h.keyboard.PollKey(), std::nullopt);  // Enter comes only when the program waits
  EXPECT_EQ(h.keyboard.Remaining(), 1u);
  EXPECT_EQ(h.keyboard.ReadKey(), "\r");
}

// A platform that goes leaves none of its stand-ins behind, and leaves one installed later alone.
TEST(HeadlessPlatformTest, GoingUninstallsOnlyItself) {
  PlatformReset reset;
  {
    HeadlessPlatform h;
    h.Install();
    EXPECT_EQ(platform().keyboard, &h.keyboard);
  }
  EXPECT_EQ(platform().display, nullptr);
  EXPECT_EQ(platform().keyboard, nullptr);
  EXPECT_EQ(platform().printer, nullptr);
  HeadlessPlatform later;
  {
    HeadlessPlatform earlier;
    earlier.Install();
    // Takes the place of earlier in the global, so when earlier is destroyed at the end of this
    // block it finds devices that are not its own and must leave them installed.
    later.Install();
  }
  EXPECT_EQ(platform().keyboard, &later.keyboard);
}

}  // namespace
}  // namespace mxv
