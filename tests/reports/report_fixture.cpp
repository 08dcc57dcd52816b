/*
 * Fixes the date, company line and status file that report tests depend on, and compares captured
 * print jobs with stored printouts. A test runs a report, takes its lines from OnlyJob and hands
 * them to ExpectPrintout, which loads the stored lines through ExpectedLines. Mismatches are
 * recorded without stopping the test, so one run can show several.
 */
#include "report_fixture.h"

#include <fstream>
#include <iterator>

#include "reports/reports_state.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"

namespace mxv::test {

ReportFilesTest::ReportFilesTest() : RecordFilesTest(ResetReportsState) {
  today = "12-22-2026";
  company_lines.lines[1] = "ACME HARDWARE SUPPLY";
  WriteStatusFile();
}

const std::vector<std::string>& ReportFilesTest::OnlyJob() const {
  // Static, because the reference returned when there is no job must outlive the call.
  static const std::vector<std::string> none;
  EXPECT_EQ(headless_.printer.jobs.size(), 1u);
  return headless_.printer.jobs.empty() ? none : headless_.printer.jobs.front();
}

std::vector<std::string> ExpectedLines(const std::string& name) {
  std::string path = std::string(MXV_SOURCE_DIR) + "/tests/reports/expected/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << name << ": a line without CR LF";
    // Without this, npos + 2 would wrap to 1 and the loop would start over near the top.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void ExpectPrintout(const std::vector<std::string>& job, const std::string& name) {
  std::vector<std::string> expected = ExpectedLines(name);
  EXPECT_EQ(job.size(), expected.size()) << name << ": number of lines";
  int differences = 0;
  for (std::size_t i = 0; i < std::min(job.size(), expected.size()) && differences < 5; ++i) {
    if (job[i] == expected[i]) continue;
    ++differences;
    ADD_FAILURE() << name << " line " << i + 1 << "\n  printed:  [" << job[i] << "]\n  expected: ["
                  << expected[i] << "]";
  }
}

}  // namespace mxv::test
