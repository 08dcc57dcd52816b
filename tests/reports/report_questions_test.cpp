// The questions before a report and the screens shown while it prints.
#include "reports/report_questions.h"

#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "reports/print_screens.h"
#include "reports/reports_state.h"
#include "shell/start_up.h"
#include "ui/text_attr.h"

namespace mxv {
namespace {

// Every test starts with the headless platform installed, a reset report state and a fixed today.
// Keys are queued before the call under test, and a wait for a key leaves a snapshot of the
// screen. ShownRow reads the newest snapshot, so it needs at least one wait to have happened
// first.
class ReportQuestionsTest : public testing::Test {
 protected:
  ReportQuestionsTest() {
    headless_.Install();
    ResetReportsState();
    today = "12-22-2026";
  }
  // Row of the screen shown at the last wait for a key.
  std::string ShownRow(int row) const { return headless_.display.snapshots.back().RowText(row); }
  HeadlessPlatform headless_;
};

TEST_F(ReportQuestionsTest, PrintDateOffersTodayThenTheLastReplyUntilAnEsc) {
  headless_.keyboard.Add("{Enter}");
  EXPECT_EQ(AskPrintDate(), "12-22-2026");
  EXPECT_EQ(ShownRow(13).substr(21, 31), " Date to Print:  12-22-2026    ");
  EXPECT_EQ(ShownRow(14).substr(32, 12), "ESC = Cancel");
  // At counts columns from 1 but the row text is indexed from 0, so column 33 is index 32, the E
  // of ESC.
  EXPECT_EQ(headless_.display.snapshots.back().At(14, 33).attr, TextAttr(14, 5));

  // The first Enter ends the typed date, which replaces the offered one instead of being added to
  // it; the second accepts the offer of the next call.
  headless_.keyboard.Add("January 2027{Enter}{Enter}");
  EXPECT_EQ(AskPrintDate(), "January 2027");
  EXPECT_EQ(AskPrintDate(), "January 2027");  // remembered for the run
  EXPECT_EQ(print_date, "January 2027");

  headless_.keyboard.Add("{Esc}{Enter}");
  EXPECT_EQ(AskPrintDate(), "!");
  EXPECT_EQ(AskPrintDate(), "12-22-2026");  // back to today after the Esc
}

TEST_F(ReportQuestionsTest, MinimumAmountIsTheReplyLessATenthOfACent) {
  headless_.keyboard.Add("{Enter}");
  EXPECT_EQ(AskMinimumAmount(), "0.99");
  // The reply comes back as text, while the stored number is lowered by 0.001: 0.99 becomes 0.989
  // and 25 becomes 24.999.
  EXPECT_DOUBLE_EQ(minimum_amount, 0.989);
  EXPECT_EQ(ShownRow(13).substr(21, 29), " Minimum to Print:  0.99     ");

  headless_.keyboard.Add("25{Enter}{Esc}");
  EXPECT_EQ(AskMinimumAmount(), "25");
  EXPECT_DOUBLE_EQ(minimum_amount, 24.999);
  EXPECT_EQ(AskMinimumAmount(), "!");
  EXPECT_DOUBLE_EQ(minimum_amount, 24.999);  // an Esc changes nothing
}

// Text that is no amount would read as 0 and leave no account out: it is refused and asked again.
TEST_F(ReportQuestionsTest, AMinimumAmountThatIsNoNumberIsRefusedAndAskedAgain) {
  // "25X" and "1,000" begin with digits, so a conversion that stops at the first bad character
  // would wrongly take them as 25 and 1.
  for (const char* reply : {"abc", "25X", "-", "1,000"}) {
    SCOPED_TRACE(reply);
    minimum_amount = kDefaultMinimumAmount;
    headless_.display.snapshots.clear();
    // The Esc answers the repeated question. Had the bad reply been accepted, the call would
    // return that text and not "!".
    headless_.keyboard.Add(std::string(reply) + "{Enter}{Esc}");
    EXPECT_EQ(AskMinimumAmount(), "!");
    EXPECT_EQ(minimum_amount, kDefaultMinimumAmount);
    EXPECT_EQ(ShownRow(14).substr(21, 30), " ENTER AN AMOUNT, SUCH AS 0.99");
    EXPECT_EQ(headless_.display.snapshots.back().cursor_row, 13);  // asked again
  }
  headless_.keyboard.Add("abc{Enter}10{Enter}");
  EXPECT_EQ(AskMinimumAmount(), "10");
  EXPECT_DOUBLE_EQ(minimum_amount, 9.999);
}

TEST_F(ReportQuestionsTest, BeginningAccountIsAskedInUpperCase) {
  headless_.keyboard.Add("{Enter}");
  // Enter alone returns the offered account with its trailing blanks intact.
  EXPECT_EQ(AskBeginningAccount("A100        "), "A100        ");
  EXPECT_EQ(ShownRow(7).substr(24, 34), "Beginning Account No. A100        ");
  EXPECT_EQ(headless_.display.snapshots.back().At(7, 25).attr, TextAttr(15, 2));

  headless_.keyboard.Add("smith{Enter}{Esc}");
  EXPECT_EQ(AskBeginningAccount("A100"), "SMITH");
  EXPECT_EQ(beginning_account, "SMITH");
  EXPECT_EQ(AskBeginningAccount("A100"), "!");
  EXPECT_EQ(beginning_account, "SMITH");
}

TEST_F(ReportQuestionsTest, ThePrintingScreenIsShownAtOnceOnAClearedScreen) {
  // Old text in row 1 shows that the screen really is cleared.
  screen().PutText(1, 1, "menu", 79);
  StartPrintScreen();
  ASSERT_EQ(headless_.display.snapshots.size(), 1u);  // shown without waiting for a key
  const Screen& shown = headless_.display.snapshots.back();
  EXPECT_EQ(shown.RowText(1), std::string(80, ' '));
  EXPECT_EQ(shown.RowText(13).substr(14, 35), "               Press  C  to cancel.");
  EXPECT_EQ(shown.RowText(14).substr(14, 35), "               PRINTING REPORT...  ");
  EXPECT_EQ(shown.At(11, 13).ch, 201);  // the box's corner
  EXPECT_EQ(shown.At(14, 15).attr, TextAttr(15, 5));
}

TEST_F(ReportQuestionsTest, TheReadyScreenCancelsOnCAndOtherwiseShowsThePrintingLine) {
  screen().PutText(1, 1, "menu", 79);
  // C acts by itself, with no Enter after it.
  headless_.keyboard.Add("C");
  EXPECT_EQ(WaitUntilReady("first", "second", "printing"), ReadyReply::kCancelled);
  EXPECT_EQ(screen().RowText(1).substr(0, 4), "menu");  // not cleared
  EXPECT_EQ(ShownRow(14).substr(14, 6), "second");
  headless_.keyboard.Add("{Enter}");
  EXPECT_EQ(WaitUntilReady("first", "second", "printing"), ReadyReply::kGo);
  // The printing line replaces the second line only after the key is read, so no snapshot holds it
  // and the live screen is checked instead.
  EXPECT_EQ(screen().RowText(13).substr(14, 5), "first");
  EXPECT_EQ(screen().RowText(14).substr(14, 8), "printing");
}

}  // namespace
}  // namespace mxv
