/*
 * Checks that a preview printer holds a job back until EndJob, shows it to the viewer, and then
 * passes it on or drops it as the viewer answers. Viewer keeps a copy of the job and returns the
 * preset answer, while RecordingPrinter, as the destination, logs its calls in a vector the test
 * owns.
 */
#include "platform/preview_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mxv {
namespace {

// Writes down every call it gets, in order.
class RecordingPrinter : public Printer {
 public:
  explicit RecordingPrinter(std::vector<std::string>* calls) : calls_(calls) {}
  void NameJob(std::string_view name) override { calls_->push_back("name " + std::string(name)); }
  void BeginJob() override { calls_->push_back("begin"); }
  void PrintLine(std::string_view line) override { calls_->push_back(std::string(line)); }
  void MarkStatement(const StatementMark& mark) override {
    calls_->push_back("mark " + mark.account_no);
  }
  void EndJob() override { calls_->push_back("end"); }

 private:
  std::vector<std::string>* calls_;
};

std::vector<HeldJob> viewed;
bool answer = true;
bool Viewer(const HeldJob& job) {
  viewed.push_back(job);
  return answer;
}

TEST(PreviewPrinter, AJobIsShownWholeThenSentWithItsMarksOrDropped) {
  job_viewer = Viewer;
  for (bool send : {true, false}) {
    SCOPED_TRACE(send);
    viewed.clear();
    answer = send;
    std::vector<std::string> calls;
    // The recorder now belongs to the preview printer, so its calls are checked through the
    // vector, which is declared first and outlives both.
    PreviewPrinter preview(std::make_unique<RecordingPrinter>(&calls));
    preview.NameJob("statements");
    preview.BeginJob();
    preview.MarkStatement({"C100", "ONE", 1});
    preview.PrintLine("one");
    preview.PrintLine("two");
    preview.MarkStatement({"C200", "TWO", 2});
    preview.PrintLine("three");
    EXPECT_TRUE(calls.empty());  // nothing reaches the destination before the job is looked at
    preview.EndJob();

    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].name, "statements");
    EXPECT_EQ(viewed[0].lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(preview.LastJobSent(), send);
    // Marks keep their place among the lines: C200 was set after two lines and must arrive between
    // "two" and "three".
    if (send)
      EXPECT_EQ(calls, (std::vector<std::string>{"name statements", "begin", "mark C100", "one",
                                                 "two", "mark C200", "three", "end"}));
    else
      EXPECT_TRUE(calls.empty());
  }
  job_viewer = nullptr;
}

}  // namespace
}  // namespace mxv
