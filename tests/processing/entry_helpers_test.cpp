// The screen helpers the entry, change and posting screens share.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "platform/screen.h"
#include "processing/entry_helpers.h"
#include "processing/report_printed_flag.h"
#include "processing/short_date.h"
#include "shell/settings_files.h"
#include "ui/text_attr.h"

namespace mxv::test {
namespace {

using EntryHelpersTest = EntryScreensTest;

// Code page 437 bytes: 201 and 188 are double-line box corners, and 219 is the solid block the
// shadow is drawn with.
constexpr std::uint8_t kBlock = 219, kTopLeft = 201, kBottomRight = 188;

TEST_F(EntryHelpersTest, TitleBarStandsOnAClearedScreenWithEveryTitleAtColumn30) {
  for (const std::string title : {"  CUSTOMER ACCOUNTS  ", "      CHARGES       ",
                                  "   CHARGE CHANGES   ", "      PAYMENTS      ",
                                  "   PAYMENT CHANGES   "}) {
    SCOPED_TRACE(title);
    // Text in another colour is put in the corner first, so the blank expected at (1, 1) proves
    // that the title bar clears the screen.
    screen().PutText(1, 1, "left over", TextAttr(15, 1));
    ShowTitleBar(title);
    const Screen& s = screen();
    EXPECT_EQ(s.At(1, 1), (Cell{' ', TextAttr(7, 0)}));
    EXPECT_EQ(TextAt(s, 7, 30, static_cast<int>(title.size())), title);
    EXPECT_EQ(s.At(7, 30).attr, TextAttr(15, 4));
    EXPECT_EQ(s.At(5, 20), (Cell{kTopLeft, TextAttr(15, 4)}));
    EXPECT_EQ(s.At(9, 59), (Cell{kBottomRight, TextAttr(15, 4)}));
    EXPECT_EQ(s.At(10, 18), (Cell{kBlock, TextAttr(7, 0)}));  // the shadow below, to the left
    EXPECT_EQ(s.current_attr, TextAttr(15, 4));
  }
}

TEST_F(EntryHelpersTest, AccountNumberIsReadUpperCasedAndEscGivesTheSentinel) {
  const struct {
    const char* keys;
    const char* answer;
  } cases[] = {{"ab12{Enter}", "AB12"},
               {"{Enter}", ""},
               {"x{Esc}", "!"},
               {"123456789012X{Enter}", "123456789012"}};  // the 13th key is refused
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Scripts are added to one keyboard queue, so each case must end with a key that closes the
    // question, or its keys would answer the next case.
    Keys(c.keys);
    EXPECT_EQ(AskAccountNumber(), c.answer);
  }
  // These checks read the box the last case left on the screen.
  const Screen& s = screen();
  EXPECT_EQ(TextAt(s, 13, 22, 14), " Account No.  ");
  EXPECT_EQ(s.At(13, 22).attr, TextAttr(15, 5));
  EXPECT_EQ(TextAt(s, 15, 34, 12), "ESC = CANCEL");
  EXPECT_EQ(s.At(11, 18), (Cell{kTopLeft, TextAttr(15, 5)}));
  EXPECT_EQ(s.At(17, 61), (Cell{kBottomRight, TextAttr(15, 5)}));
  // Only the last tone is compared, because the list also holds what the earlier cases sounded.
  EXPECT_EQ(Tones().back(), (std::pair<int, double>{1300, 0.25}));
}

TEST_F(EntryHelpersTest, OnlyYConfirmsADeletion) {
  const struct {
    const char* keys;
    bool confirmed;
  } cases[] = {{"Y{Enter}", true}, {"y{Enter}", true}, {"N{Enter}", false},
               {"{Enter}", false}, {"{Esc}", false},   {"1{Enter}", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    EXPECT_EQ(AskDeleteRecord(), c.confirmed);
  }
  EXPECT_EQ(TextAt(screen(), 13, 22, 27), " DELETE THIS RECORD?  Y/N  ");
}

TEST_F(EntryHelpersTest, YesNoQuestionOffersNAndUpperCasesTheReply) {
  const struct {
    const char* keys;
    const char* reply;
  } cases[] = {{"{Enter}", "N"}, {"y{Enter}", "Y"}, {"{Esc}", "!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    // The reply is text and not a bool, so Esc ("!") stays distinct from a plain "N".
    EXPECT_EQ(AskYesNo("Continue anyway?  Y/N  "), c.reply);
  }
  EXPECT_EQ(TextAt(screen(), 13, 15, 23), "Continue anyway?  Y/N  ");
  EXPECT_EQ(screen().At(11, 13), (Cell{kTopLeft, TextAttr(15, 5)}));
  ASSERT_FALSE(headless_.display.snapshots.empty());
  // The first snapshot dates from the first case's wait for a key, before its Enter was taken, so
  // the answer cell still holds the default.
  EXPECT_EQ(TextAt(headless_.display.snapshots.front(), 13, 65, 1), "N");  // the default shown
}

TEST_F(EntryHelpersTest, AccountNotFoundBoxSoundsTheShortToneAndTakesOneKey) {
  // Two keys are queued and one must be left, which shows that the box takes exactly one.
  Keys("xy");
  ShowAccountNotFound();
  // The snapshot keeps the box as it stood during the wait, whatever the screen holds afterwards.
  const Screen& s = headless_.display.snapshots.back();
  EXPECT_EQ(TextAt(s, 20, 22, 20), " ACCOUNT NOT FOUND! ");
  EXPECT_EQ(TextAt(s, 21, 22, 27), " Press any key to continue.");
  EXPECT_EQ(s.At(20, 22).attr, TextAttr(15, 4));
  EXPECT_EQ(s.At(18, 18), (Cell{kTopLeft, TextAttr(15, 4)}));
  EXPECT_EQ(Tones(), (std::vector<std::pair<int, double>>{{1300, 0.5}}));
  EXPECT_EQ(headless_.keyboard.Remaining(), 1u);
}

TEST_F(EntryHelpersTest, AReportMarkedNotPrintedIsWrittenAtOnceUnlessItWasAlreadyN) {
  const struct {
    const char* before;
    bool rewritten;
  } cases[] = {{"Y", true}, {"X", true}, {"N", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    // With the file removed, any write shows: it comes back for "Y" and "X", and stays missing
    // when the flag was already "N".
    folder_.Remove("MXVARSTA.DAT");
    status_flags.charges_report_printed = c.before;
    MarkReportNotPrinted(&StatusFlags::charges_report_printed);
    EXPECT_EQ(status_flags.charges_report_printed, "N");
    // The first field is the charges flag just changed; the second is the payments flag, still "Y"
    // from the fixture.
    EXPECT_EQ(StatusFileText(),
              c.rewritten ? "\"N\",\"Y\",\"N\",\"N\",.01\r\n" : "<missing>");
  }
}

TEST(ShortDateTest, KeepsMonthDayAndTheYearsLastTwoDigits) {
  EXPECT_EQ(ShortDate("12-22-2026"), "12-22-26");
  EXPECT_EQ(ShortDate("01-05-1999"), "01-05-99");
}

}  // namespace
}  // namespace mxv::test
