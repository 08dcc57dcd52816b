/*
 * Checks which text belongs to an error number, and what a fatal error does to the screen, the
 * speaker and the run of the program. The screen tests use a headless platform whose screen is
 * first filled with other text and colours, so that the clearing can be seen. The general handler
 * ends by throwing ProgramEnd, which the test catches to read the exit status.
 */
#include "shell/error_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "shell/shell_state.h"

namespace mxv {
namespace {

TEST(ErrorHandler, MessagesByErrorNumber) {
  struct Case {
    int number;
    const char* message;
  };
  // Numbers without a text of their own are printed with a sign position, blank unless negative:
  // 62 follows two blanks, -3 only one.
  for (const Case& c : std::vector<Case>{{25, "DEVICE NOT READY ERROR!"},
                                         {27, "PRINTER ERROR DETECTED!"},
                                         {53, "FILE NOT FOUND!"},
                                         {61, "DISK FULL ERROR!"},
                                         {62, "ERROR  62 HAS OCCURRED!"},
                                         {5, "ERROR  5 HAS OCCURRED!"},
                                         {0, "ERROR  0 HAS OCCURRED!"},
                                         {-3, "ERROR -3 HAS OCCURRED!"},
                                         {1234, "ERROR  1234 HAS OCCURRED!"}}) {
    EXPECT_EQ(ErrorMessage(c.number), c.message) << c.number;
  }
}

class FatalMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless.Install();
    ResetShellState();
    // Something on the screen in other colours, to be cleared.
    screen().SetColours(15, 4);
    screen().Clear();
    screen().Locate(10, 10);
    screen().Print("old text");
  }
  HeadlessPlatform headless;
};

TEST_F(FatalMessageTest, ShowsTheMessageAloneOnAClearedGreyScreenAfterABeep) {
  ShowFatalMessage("MXVARTRN.DAT FILE NOT FOUND!");
  const Screen& s = screen();
  // The message takes 28 columns, and 52 blanks fill the row to 80.
  EXPECT_EQ(s.RowText(1), std::string("MXVARTRN.DAT FILE NOT FOUND!") + std::string(52, ' '));
  for (int row = 2; row <= kScreenRows; ++row) EXPECT_EQ(s.RowText(row), std::string(80, ' '));
  for (const Cell& cell : s.cells) EXPECT_EQ(cell.attr, 7);
  EXPECT_EQ(s.cursor_row, 2);  // the line break after the message
  EXPECT_EQ(s.cursor_col, 1);
  EXPECT_EQ(headless.speaker.beeps, 1);
  EXPECT_EQ(fatal_message, "MXVARTRN.DAT FILE NOT FOUND!");
}

TEST_F(FatalMessageTest, TheGeneralHandlerShowsTheMessageAndEndsWithAFailureStatus) {
  try {
    GeneralErrorHandler(61);
    // Reached only if the handler comes back without throwing.
    FAIL() << "the handler returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_status, kExitFatal);
  }
  // The message has 16 characters; the 17th, a blank, shows that it ends there.
  EXPECT_EQ(screen().RowText(1).substr(0, 17), "DISK FULL ERROR! ");
  EXPECT_EQ(headless.speaker.beeps, 1);
}

}  // namespace
}  // namespace mxv
