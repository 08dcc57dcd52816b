/*
 * Turns tone and beep requests into the terminal's bell, dropping those that come within 300 ms of
 * the last one rung.
 */
#include "terminal/terminal_speaker.h"

#include <cstdlib>
#include <strings.h>

#include <curses.h>

#include <string>

#include "platform/io_failure.h"

namespace mxv {

bool BellGate::Allow(Clock::time_point now) {
  // A dropped request leaves last_ alone, so steady requests still ring: asked at 0, 200 and 400
  // ms, it rings at 0 and 400.
  if (last_ && now - *last_ < kInterval) return false;
  last_ = now;
  return true;
}

bool SoundWanted(const char* setting) {
  if (setting == nullptr || *setting == '\0' || strcasecmp(setting, "on") == 0) return true;
  if (strcasecmp(setting, "off") == 0) return false;
  // "0" or "no" meant silence, yet rang on.
  throw IoFailure(kErrorOther, std::string("MXV_SOUND \"") + setting +
                                   "\" is not a sound setting (use on or off)");
}

TerminalSpeaker::TerminalSpeaker() : sound_on_(SoundWanted(std::getenv("MXV_SOUND"))) {}

void TerminalSpeaker::Tone(int, double) { Beep(); }

void TerminalSpeaker::Beep() {
  if (sound_on_ && gate_.Allow(BellGate::Clock::now())) beep();
}

}  // namespace mxv
