#pragma once
// The speaker on a terminal: every tone is the terminal's bell, never a burst of them.
#include <chrono>
#include <optional>

#include "platform/speaker.h"

namespace mxv {

// Lets one bell through per interval; those asked for sooner are dropped.
class BellGate {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kInterval = std::chrono::milliseconds(300);
  // True when a bell may ring at now (and then counts it as rung).
  bool Allow(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_;
};

// False when the sound setting (MXV_SOUND) is "off", true when it is unset, empty or "on", in
// any letter case; any other value raises IoFailure naming it.
bool SoundWanted(const char* setting);

// Rings the terminal bell for tones and beeps; silent when MXV_SOUND is "off". Tones do not
// last: a terminal bell has no length and waiting would only slow the keyboard down.
class TerminalSpeaker : public Speaker {
 public:
  // Reads MXV_SOUND; raises IoFailure when it is neither on nor off.
  TerminalSpeaker();
  void Tone(int hz, double ticks) override;
  void Beep() override;

 private:
  bool sound_on_;
  BellGate gate_;
};

}  // namespace mxv
