#include "terminal/terminal_speaker.h"

#include <cstdlib>
#include <strings.h>

#include <curses.h>

namespace mxv {

bool BellGate::Allow(Clock::time_point now) {
  if (last_ && now - *last_ < kInterval) return false;
  last_ = now;
  return true;
}

bool SoundWanted(const char* setting) { return setting == nullptr || strcasecmp(setting, "off") != 0; }

TerminalSpeaker::TerminalSpeaker() : sound_on_(SoundWanted(std::getenv("MXV_SOUND"))) {}

void TerminalSpeaker::Tone(int, double) { Beep(); }

void TerminalSpeaker::Beep() {
  if (sound_on_ && gate_.Allow(BellGate::Clock::now())) beep();
}

}  // namespace mxv
