/*
 * Lines reach the printer through PrintText, which begins the job at the first one, blanks control
 * bytes and advances line_count. Page heads, feeds and page breaks all build on that count.
 * RunPrintJob resets the count and the job state, runs the report's body and ends the job only if
 * something began it.
 */
#include "reports/report_frame.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "reports/report_questions.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"

namespace mxv {

int line_count = 0;

namespace {

bool job_begun = false;

// A byte that would move the paper or command the printer instead of printing a glyph.
bool IsControlByte(char c) {
  // Where char is signed, bytes from 128 up are negative and would pass for control bytes without
  // this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// Only a view: its characters must live until the job begins, which may be well into the body.
std::string_view job_name;

void BeginJobOnce() {
  if (job_begun) return;
  platform().printer->NameJob(job_name);
  platform().printer->BeginJob();
  job_begun = true;
}

}  // namespace

void PrintText(std::string_view text) {
  BeginJobOnce();
  if (std::none_of(text.begin(), text.end(), IsControlByte)) {
    platform().printer->PrintLine(text);
  } else {
    std::string safe(text);
    std::replace_if(safe.begin(), safe.end(), IsControlByte, ' ');
    platform().printer->PrintLine(safe);
  }
  ++line_count;
}

void PrintTemplate(std::string_view layout, std::initializer_list<PrintItem> items) {
  PrintText(FormatTemplate(layout, items));
}

void FeedToPageEnd() {
  while (line_count > 0 && line_count < kPageLength) PrintText("");
  line_count = 0;
}

bool CheckCancel() {
  std::optional<Key> key = platform().keyboard->PollKey();
  return key && *key == "C";
}

void PrintHeadingWithToday() { PrintTemplate(kHeadingWithToday, {company_lines.lines[1], today}); }

void PrintHeadingWithPrintDate() {
  PrintTemplate(kHeadingWithPrintDate, {company_lines.lines[1], print_date});
}

void PrintFirstPageHead(const ReportHead& head) {
  PrintText(kTopOfPageLine);
  PrintText(kRule);
  PrintText(head.title);
  head.print_heading();
  for (std::string_view line : head.columns) PrintText(line);
  PrintText(kRule);
  PrintText("");
}

void PrintContinuationHead(const ReportHead& head) {
  PrintText(kTopOfPageLine);
  PrintText(head.title);
  for (std::string_view line : head.columns) PrintText(line);
  PrintText(kRule);
  PrintText("");
}

bool CancelledAfterBlock(int threshold, void (*continuation_header)()) {
  if (CheckCancel()) {
    FeedToPageEnd();
    return true;
  }
  if (line_count > threshold) {
    FeedToPageEnd();
    continuation_header();
  }
  return false;
}

void KeepOnPage(void (*continuation_header)()) {
  if (line_count < kPageLength) return;
  FeedToPageEnd();
  continuation_header();
}

void MarkStatementStart(const StatementMark& mark) {
  // The mark comes before the statement's first line, so the job may not have begun yet.
  BeginJobOnce();
  platform().printer->MarkStatement(mark);
}

void MarkStatementCut() {
  StatementMark cut;
  cut.cut = true;
  platform().printer->MarkStatement(cut);
}

bool RunPrintJob(bool (*body)(), std::string_view name) {
  // An exception from an earlier body skips the ending below, so the count and flag may be left
  // over from that run.
  line_count = 0;
  job_begun = false;
  job_name = name;
  bool completed = body();
  if (job_begun) {
    job_begun = false;
    platform().printer->EndJob();
    if (!platform().printer->LastJobSent()) completed = false;
  }
  return completed;
}

}  // namespace mxv
