#pragma once
// The PC speaker: tones by frequency and length in timer ticks (1/18.2 s).

namespace mxv {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sounds hz for ticks timer ticks (fractions allowed); returns when the tone is over.
  virtual void Tone(int hz, double ticks) = 0;
  // The short alarm of a fatal message.
  virtual void Beep() = 0;
};

}  // namespace mxv
