#pragma once
// The headless platform for tests: scripted keys, an in-memory screen, captured tones and print.
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace mxv {

// One scripted key; typed_ahead keys are already waiting (PollKey and DiscardPending see them).
struct ScriptedKey {
  Key key;
  bool typed_ahead = false;
};

// Parses a key script: plain characters are keys; {Enter} {Esc} {Tab} {BS} {ShiftTab} {Up}
// {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del} {CtrlLeft} {CtrlRight}
// {CtrlHome} {CtrlEnd} {CtrlPgUp} {CtrlPgDn} {F1}..{F10} {LBrace} {Unknown} (a character code
// page 437 lacks) name keys; {ahead} marks the
// next key as typed ahead. An unknown name is an error (std::invalid_argument).
std::vector<ScriptedKey> ParseKeyScript(std::string_view script);

// Keys from a script. ReadKey throws InputEnded when the script is used up.
class ScriptKeyboard : public Keyboard {
 public:
  void Add(std::string_view script);
  Key ReadKey() override;
  std::optional<Key> PollKey() override;
  void DiscardPending() override;
  std::size_t Remaining() const { return keys_.size(); }
  // Forgets the keys not read yet.
  void Clear() { keys_.clear(); }

 private:
  std::deque<ScriptedKey> keys_;
};

// Keeps a copy of the grid at every flush (each wait for a key).
class SnapshotDisplay : public Display {
 public:
  void Flush(const Screen& grid) override { snapshots.push_back(grid); }
  std::vector<Screen> snapshots;
};

class RecordingSpeaker : public Speaker {
 public:
  void Tone(int hz, double ticks) override { tones.emplace_back(hz, ticks); }
  void Beep() override { ++beeps; }
  std::vector<std::pair<int, double>> tones;
  int beeps = 0;
};

// Print jobs kept in memory, line by line as the program sent them.
class CapturedPrinter : public Printer {
 public:
  void BeginJob() override { jobs.emplace_back(); }
  void PrintLine(std::string_view line) override;
  void EndJob() override {}
  std::vector<std::vector<std::string>> jobs;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::string date) : today_(std::move(date)) {}
  std::string Today() override { return today_; }

 private:
  std::string today_;
};

// All headless stand-ins together; Install() makes them the platform in use until they go.
struct HeadlessPlatform {
  HeadlessPlatform() = default;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
  // Leaves no platform installed when this one was.
  ~HeadlessPlatform();

  ScriptKeyboard keyboard;
  SnapshotDisplay display;
  RecordingSpeaker speaker;
  CapturedPrinter printer;
  FixedClock clock{"12-22-2026"};
  void Install();
};

// The screen as 25 lines of UTF-8 text, each 80 characters wide.
std::string ScreenText(const Screen& grid);

}  // namespace mxv
