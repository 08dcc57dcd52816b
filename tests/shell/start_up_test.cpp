#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/form_values.h"
#include "platform/folder_lock.h"
#include "platform/headless_platform.h"
#include "platform/io_failure.h"
#include "records/account_file.h"
#include "shell/error_handler.h"
#include "shell/shell_state.h"
#include "support/scenario.h"
#include "ui/window_stack.h"

namespace mxv {
namespace {

const char kCompanyFile[] = "\"ACME\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
const char kStatusFile[] = "\"N\",\"N\",\"N\",\"N\",.01\r\n";

// StartUp in-process in a prepared data folder, with sub-menus made up by each test.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("MXVARCNM.DAT", kCompanyFile);
    folder.Write("MXVARSTA.DAT", kStatusFile);
    headless.Install();
    ResetShellState();
  }
  test::DataFolder folder;
  test::CurrentDirectory in_folder{folder.path()};
  HeadlessPlatform headless;
};

TEST_F(StartUpTest, AFailureWithoutAMessageOfItsOwnShowsItsNumberAndEnds) {
  MainMenuTargets targets;
  targets.charges_menu = [] { throw IoFailure(62, "input past end"); };
  headless.keyboard.Add("{Enter}1{Esc}");
  EXPECT_EQ(StartUp(targets), kExitFatal);
  EXPECT_EQ(screen().RowText(1), "ERROR  62 HAS OCCURRED!" + std::string(57, ' '));
  EXPECT_EQ(fatal_message, "ERROR  62 HAS OCCURRED!");
  EXPECT_EQ(fatal_cause, "input past end");
  EXPECT_EQ(headless.speaker.beeps, 1);
  EXPECT_EQ(headless.keyboard.Remaining(), 1u);  // nothing more was read: the program ended
}

TEST_F(StartUpTest, FailuresOfOtherKindsReachTheHandlerToo) {
  MainMenuTargets targets;
  targets.payments_menu = [] { throw std::logic_error("a fault"); };
  headless.keyboard.Add("{Enter}2");
  EXPECT_EQ(StartUp(targets), kExitFatal);
  EXPECT_EQ(fatal_message, "ERROR  51 HAS OCCURRED!");
}

TEST_F(StartUpTest, KeysThatRunOutEndTheRunWithItsOwnStatus) {
  headless.keyboard.Add("{Enter}");
  EXPECT_EQ(StartUp({}), kExitInputEnded);
  EXPECT_EQ(fatal_message, "");
  headless.keyboard.Add("{Enter}{Esc}");  // the files were closed: a second run opens them
  EXPECT_EQ(StartUp({}), kExitNormal);
}

TEST_F(StartUpTest, TheTodayOfTheRunIsTheClocksDate) {
  headless.clock = FixedClock("03-04-2027");
  headless.keyboard.Add("{Enter}{Esc}");
  EXPECT_EQ(StartUp({}), kExitNormal);
  EXPECT_EQ(today, "03-04-2027");
}

// What one run leaves in the program-wide state (a chosen account, a record buffer, a window
// left open, a message) does not reach the next run in the same process.
TEST_F(StartUpTest, EveryRunStartsFromAFreshState) {
  static std::string seen;
  static int resets;
  MainMenuTargets targets;
  targets.charges_menu = [] {
    seen = chosen_account_no + "|" + account_file.unpacked.name + "|" +
           std::to_string(window_stack.depth) + "|" + fatal_message;
  };
  targets.reset_state = [] {
    ++resets;
    ResetShellState();
  };
  headless.keyboard.Add("{Enter}1{Esc}");
  ASSERT_EQ(StartUp(targets), kExitNormal);
  const std::string fresh = seen;

  chosen_account_no = "LEFT-OVER";
  account_file.unpacked.name = "LEFT-OVER";
  window_stack.entries[++window_stack.depth] = WindowEntry{};
  fatal_message = "LEFT OVER";
  seen.clear();
  headless.keyboard.Add("{Enter}1{Esc}");
  ASSERT_EQ(StartUp(targets), kExitNormal);
  EXPECT_EQ(seen, fresh);
  EXPECT_EQ(resets, 2);
}

TEST_F(StartUpTest, ASecondCopyOnTheSameFolderEndsAtOnceAndTouchesNothing) {
  FolderLock first_copy;
  ASSERT_TRUE(first_copy.Acquire());
  folder.Remove("MXVARSTA.DAT");
  const auto names = folder.Names();
  headless.keyboard.Add("{Enter}{Esc}");
  EXPECT_EQ(StartUp({}), kExitAlreadyRunning);
  EXPECT_EQ(screen().RowText(1).substr(0, 58), kAlreadyRunningMessage);
  EXPECT_EQ(headless.keyboard.Remaining(), 2u);  // not even the title was shown
  EXPECT_EQ(folder.Names(), names);               // no status file written
}

}  // namespace
}  // namespace mxv
