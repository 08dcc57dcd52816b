#include "terminal/terminal_speaker.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io_failure.h"

namespace mxv {
namespace {

using std::chrono::milliseconds;

TEST(BellGate, LetsOneBellThroughPerInterval) {
  BellGate gate;
  const BellGate::Clock::time_point t0{};
  EXPECT_TRUE(gate.Allow(t0));
  EXPECT_FALSE(gate.Allow(t0 + milliseconds(10)));  // a burst of tones rings once
  EXPECT_FALSE(gate.Allow(t0 + BellGate::kInterval - milliseconds(1)));
  EXPECT_TRUE(gate.Allow(t0 + BellGate::kInterval));
  // Dropped bells do not push the next one further out.
  EXPECT_FALSE(gate.Allow(t0 + BellGate::kInterval + milliseconds(100)));
  EXPECT_TRUE(gate.Allow(t0 + 2 * BellGate::kInterval));
}

TEST(SoundSetting, OnlyOffTurnsSoundOff) {
  struct Case { const char* setting; bool wanted; };
  for (Case c : {Case{nullptr, true}, Case{"", true}, Case{"on", true}, Case{"ON", true},
                 Case{"off", false}, Case{"OFF", false}, Case{"Off", false}})
    EXPECT_EQ(SoundWanted(c.setting), c.wanted) << (c.setting ? c.setting : "(unset)");
}

// A word meant as silence would ring on: it is refused, named.
TEST(SoundSetting, AnyOtherValueIsRefusedNamed) {
  for (const char* setting : {"offline", "0", "no", "of", "quiet"}) {
    try {
      SoundWanted(setting);
      ADD_FAILURE() << setting << " was taken";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.what(), std::string("MXV_SOUND \"") + setting +
                                    "\" is not a sound setting (use on or off)");
    }
  }
}

}  // namespace
}  // namespace mxv
