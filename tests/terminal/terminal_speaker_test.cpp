#include "terminal/terminal_speaker.h"

#include <gtest/gtest.h>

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
  for (Case c : {Case{nullptr, true}, Case{"", true}, Case{"on", true}, Case{"off", false},
                 Case{"OFF", false}, Case{"Off", false}, Case{"offline", true}})
    EXPECT_EQ(SoundWanted(c.setting), c.wanted) << (c.setting ? c.setting : "(unset)");
}

}  // namespace
}  // namespace mxv
