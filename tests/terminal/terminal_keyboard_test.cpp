#include "terminal/terminal_keyboard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string_view>

#include <unistd.h>

#include "platform/key_names.h"
#include "platform/platform.h"
#include "terminal/terminal_signals.h"

namespace mxv {
namespace {

class CountingDisplay : public Display {
 public:
  void Flush(const Screen&) override { ++flushes; }
  int flushes = 0;
};

// A keyboard reading the far end of a pipe, as it would read a terminal.
class TerminalKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(fds_), 0);
    keyboard_.emplace(fds_[0]);
  }
  void TearDown() override {
    terminal_signals::Uninstall();
    platform() = Platform{};
    CloseWriter();
    close(fds_[0]);
  }
  void Type(std::string_view bytes) { ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void CloseWriter() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }
  TerminalKeyboard& Keyboard() { return *keyboard_; }

 private:
  int fds_[2] = {-1, -1};
  std::optional<TerminalKeyboard> keyboard_;
};

TEST_F(TerminalKeyboardTest, ReadKeyFlushesTheDisplayThenDecodes) {
  CountingDisplay display;
  platform().display = &display;
  Type("\x1b[21~q");
  EXPECT_EQ(Keyboard().ReadKey(), keys::kF10);
  EXPECT_EQ(display.flushes, 1);
  EXPECT_EQ(Keyboard().ReadKey(), "q");
  EXPECT_EQ(display.flushes, 2);
}

TEST_F(TerminalKeyboardTest, ALoneEscIsAnsweredWithoutAnotherKey) {
  Type("\x1b");
  EXPECT_EQ(Keyboard().ReadKey(), keys::kEsc);
  Type("\x1b");
  EXPECT_EQ(Keyboard().PollKey(), keys::kEsc);
}

TEST_F(TerminalKeyboardTest, PollKeyDoesNotWait) {
  EXPECT_EQ(Keyboard().PollKey(), std::nullopt);
  Type("C");
  EXPECT_EQ(Keyboard().PollKey(), Key("C"));
  EXPECT_EQ(Keyboard().PollKey(), std::nullopt);
}

// The shell's line modes made Enter typed ahead a line feed; a line feed typed afterwards is
// the PC's Ctrl-Enter.
TEST_F(TerminalKeyboardTest, ALineFeedTypedAheadIsEnter) {
  Keyboard().ExpectTypedAhead(4);
  Type("a\n\nb\n");
  for (const Key& key : {Key("a"), keys::kEnter, keys::kEnter, Key("b"), Key("\n")})
    EXPECT_EQ(Keyboard().ReadKey(), key);
}

TEST_F(TerminalKeyboardTest, DiscardPendingDropsWhatWasTyped) {
  Type("abc\x1b[");
  EXPECT_EQ(Keyboard().PollKey(), Key("a"));
  Keyboard().DiscardPending();
  EXPECT_EQ(Keyboard().PollKey(), std::nullopt);
  Type("d");
  EXPECT_EQ(Keyboard().ReadKey(), "d");
}

TEST_F(TerminalKeyboardTest, EndOfInputEndsTheRunAndKeepsEndingIt) {
  Type("z");
  CloseWriter();
  EXPECT_EQ(Keyboard().ReadKey(), "z");
  EXPECT_THROW(Keyboard().ReadKey(), InputEnded);
  EXPECT_THROW(Keyboard().ReadKey(), InputEnded);
  EXPECT_THROW(Keyboard().PollKey(), InputEnded);
}

TEST_F(TerminalKeyboardTest, AReadThatFailsEndsTheRun) {
  TerminalKeyboard closed(9999);  // not an open descriptor
  EXPECT_THROW(closed.ReadKey(), InputEnded);
}

TEST_F(TerminalKeyboardTest, AnEndingSignalWakesTheWaitAndEndsTheRun) {
  for (int signal_number : {SIGTERM, SIGHUP}) {
    terminal_signals::Uninstall();
    terminal_signals::Install();
    raise(signal_number);
    EXPECT_TRUE(terminal_signals::Ended());
    EXPECT_THROW(Keyboard().ReadKey(), InputEnded) << signal_number;
    EXPECT_THROW(Keyboard().PollKey(), InputEnded) << signal_number;
  }
  // On the way out a second hang-up must not kill the process before it has closed; the flag
  // is not left for a later session.
  terminal_signals::Uninstall();
  EXPECT_FALSE(terminal_signals::Ended());
  for (int signal_number : {SIGTERM, SIGHUP}) {
    raise(signal_number);
    struct sigaction now {};
    sigaction(signal_number, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN) << signal_number;
    signal(signal_number, SIG_DFL);
  }
}

TEST_F(TerminalKeyboardTest, WithoutAnEndingSignalUninstallPutsTheHandlingBack) {
  struct sigaction before {}, now {};
  sigaction(SIGHUP, nullptr, &before);
  terminal_signals::Install();
  terminal_signals::Uninstall();
  sigaction(SIGHUP, nullptr, &now);
  EXPECT_EQ(now.sa_handler, before.sa_handler);
}

TEST_F(TerminalKeyboardTest, AResizeOrAContinueRedrawsAndGoesOnWaiting) {
  for (int signal_number : {SIGWINCH, SIGCONT}) {
    CountingDisplay display;
    platform().display = &display;
    terminal_signals::Uninstall();
    terminal_signals::Install();
    raise(signal_number);
    Type("k");
    EXPECT_EQ(Keyboard().ReadKey(), "k");
    EXPECT_EQ(display.flushes, 2) << signal_number;  // before the wait, and after the signal
    EXPECT_TRUE(terminal_signals::TakeResized()) << signal_number;  // the display takes the size anew
    EXPECT_FALSE(terminal_signals::Ended());
  }
}

// Hidden (a terminal below 80 x 25) for the first `hidden_for` keys it is asked about.
class ShrunkDisplay : public Display {
 public:
  explicit ShrunkDisplay(int hidden_for) : hidden_for_(hidden_for) {}
  void Flush(const Screen&) override {}
  bool Shown() const override { return asked_++ >= hidden_for_; }

 private:
  int hidden_for_;
  mutable int asked_ = 0;
};

TEST_F(TerminalKeyboardTest, KeysTypedWhileTheScreenCannotBeShownAreNotTaken) {
  ShrunkDisplay display(2);
  platform().display = &display;
  Type("abc");
  EXPECT_EQ(Keyboard().PollKey(), std::nullopt);  // "a", unseen
  EXPECT_EQ(Keyboard().ReadKey(), "c");           // "b" unseen too; then the screen is back
}

}  // namespace
}  // namespace mxv
