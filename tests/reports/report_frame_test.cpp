// The page model: counted lines, feeding to the page end, cancelling, and the print job.
#include "reports/report_frame.h"

#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "reports/reports_state.h"

namespace mxv {
namespace {

// Installs a headless platform and resets the report state before each test, since line_count
// would otherwise carry over from the test before.
class ReportFrameTest : public testing::Test {
 protected:
  ReportFrameTest() {
    headless_.Install();
    ResetReportsState();
  }
  HeadlessPlatform headless_;
};

// A printer that counts the jobs it was handed.
class CountingPrinter : public CapturedPrinter {
 public:
  // Counts the end of a job only; the inherited jobs list still collects the lines.
  void EndJob() override { ++ended; }
  int ended = 0;
};

TEST_F(ReportFrameTest, FeedToPageEndFillsThePageTo66Lines) {
  // Static, so the lambda can read it without a capture.
  static int start;
  for (int lines : {60, 1, 65, 66, 70, 0}) {
    SCOPED_TRACE(lines);
    headless_.printer.jobs.clear();
    start = lines;
    RunPrintJob([] {
      line_count = start;
      FeedToPageEnd();
      EXPECT_EQ(line_count, 0);  // the next page
      return true;
    });
    // 60 lines leave 6 to feed, 1 leaves 65 and 65 leaves 1. At 66, past it, or on an untouched
    // page nothing is printed, so no job appears at all.
    std::size_t fed = lines > 0 && lines < 66 ? 66 - lines : 0;
    EXPECT_EQ(headless_.printer.jobs.size(), fed > 0 ? 1u : 0u);
    if (fed > 0) {
      EXPECT_EQ(headless_.printer.jobs[0], std::vector<std::string>(fed, ""));
    }
  }
}

TEST_F(ReportFrameTest, CheckCancelTakesOneWaitingKeyAndCancelsOnlyOnUpperCaseC) {
  headless_.keyboard.Add("{ahead}c{ahead}x{ahead}{Esc}{ahead}C");
  EXPECT_FALSE(CheckCancel());
  EXPECT_FALSE(CheckCancel());
  EXPECT_FALSE(CheckCancel());
  // The first three calls each used up one key, so the C is still waiting.
  EXPECT_EQ(headless_.keyboard.Remaining(), 1u);
  EXPECT_TRUE(CheckCancel());
  EXPECT_FALSE(CheckCancel());  // nothing waiting: no wait either
  headless_.keyboard.Add("C");  // a key not yet typed is not seen
  EXPECT_FALSE(CheckCancel());
  EXPECT_EQ(headless_.keyboard.Remaining(), 1u);
}

int continuations = 0;
void PrintContinuation() {
  ++continuations;
  PrintText("continued");
}

TEST_F(ReportFrameTest, CancelledAfterBlockFeedsOnCAndPagesOnlyPastTheThreshold) {
  continuations = 0;
  RunPrintJob([] {
    PrintText("block");
    // Set by hand to stand for a nearly full page; the job itself holds just one line so far.
    line_count = 58;
    EXPECT_FALSE(CancelledAfterBlock(58, PrintContinuation));
    EXPECT_EQ(continuations, 0);
    line_count = 59;
    EXPECT_FALSE(CancelledAfterBlock(58, PrintContinuation));
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(line_count, 1);
    return true;
  });
  // The block, 66 - 59 = 7 blank lines, then the continuation on the new page.
  EXPECT_EQ(headless_.printer.jobs.at(0).size(), 1u + 7u + 1u);

  headless_.printer.jobs.clear();
  headless_.keyboard.Add("{ahead}C");
  RunPrintJob([] {
    PrintText("block");
    // Past the threshold as well, to show that a cancel wins over the page break; 66 - 60 = 6
    // blank lines follow the block.
    line_count = 60;
    EXPECT_TRUE(CancelledAfterBlock(58, PrintContinuation));
    return false;
  });
  EXPECT_EQ(continuations, 1);  // fed, and no new page
  EXPECT_EQ(headless_.printer.jobs.at(0).size(), 1u + 6u);
}

TEST_F(ReportFrameTest, NoControlByteARecordHoldsReachesThePrinter) {
  using namespace std::string_literals;
  struct Case { std::string held; std::string printed; };
  // Static for the captureless lambda below. The case with the nul needs its s suffix, as a plain
  // literal would end at that byte.
  static const Case cases[] = {
      {"Line\nfeed", "Line feed"},
      {"Back\rto start", "Back to start"},
      {"\x1B" "E reset\x1B", " E reset "},
      {"nul\0tab\tdel\x7F end"s, "nul tab del  end"},
      {"\x01\x1F", "  "},
      {"\xC9\xCD\xBB M\x81ller ~ \xFF", "\xC9\xCD\xBB M\x81ller ~ \xFF"},  // glyphs print as they are
  };
  RunPrintJob([] {
    for (const Case& c : cases) PrintText(c.held);
    for (const Case& c : cases) PrintTemplate("<\\        \\>", {c.held});
    return true;
  });
  const std::vector<std::string>& job = headless_.printer.jobs.at(0);
  ASSERT_EQ(job.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(job[i], cases[i].printed) << i;
    // The field is 10 wide: "Back to start" is cut to "Back to st", and "Line feed" gets one
    // blank.
    std::string laid_out = cases[i].printed.substr(0, 10);
    laid_out.resize(10, ' ');
    EXPECT_EQ(job[std::size(cases) + i], "<" + laid_out + ">") << i;
  }
}

TEST_F(ReportFrameTest, APrintJobStartsWithItsFirstLineAndEndsAfterACancelToo) {
  CountingPrinter printer;
  platform().printer = &printer;
  EXPECT_TRUE(RunPrintJob([] { return true; }));
  EXPECT_TRUE(printer.jobs.empty());  // nothing printed, nothing sent
  EXPECT_EQ(printer.ended, 0);

  // Stands for a count left by an earlier report; the 2 expected below shows that the new job
  // dropped it.
  line_count = 30;
  EXPECT_FALSE(RunPrintJob([] {
    PrintText("one");
    PrintTemplate("\\  \\ ##", {"two", 2});
    EXPECT_EQ(line_count, 2);  // a job starts on a fresh page
    return false;
  }));
  // The 4-wide field pads "two" with one blank, a literal blank follows, and 2 is right-aligned in
  // two places.
  EXPECT_EQ(printer.jobs, (std::vector<std::vector<std::string>>{{"one", "two   2"}}));
  EXPECT_EQ(printer.ended, 1);
}

}  // namespace
}  // namespace mxv
