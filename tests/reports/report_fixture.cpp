#include "report_fixture.h"

#include <fstream>
#include <iterator>

#include "platform/record_engine.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "reports/report_questions.h"
#include "shell/record_files.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"

namespace mxv::test {

ReportFilesTest::ReportFilesTest() {
  CreateRecordFile("MXVARACT.DAT", {kAccountRecordLength, false});
  CreateRecordFile("MXVARTRN.DAT", {kTransactionRecordLength, true});
  CreateRecordFile("MXVARPRD.DAT", {kPeriodRecordLength, true});
  headless_.Install();
  OpenRecordFiles();
  today = "12-22-2026";
  print_date.clear();
  company_lines = CompanyLines{};
  company_lines.lines[1] = "ACME HARDWARE SUPPLY";
  status_flags = StatusFlags{};
  WriteStatusFile();
}

ReportFilesTest::~ReportFilesTest() { CloseRecordFiles(); }

void ReportFilesTest::AddAccount(const AccountValues& account) {
  account_file.unpacked = account;
  PackAccount();
  AccountCall(kOpInsert);
  ASSERT_EQ(record_status, 0) << account.account_no;
}

void ReportFilesTest::AddTransaction(const TransactionValues& transaction) {
  transaction_file.unpacked = transaction;
  PackTransaction();
  TransactionCall(kOpInsert);
  ASSERT_EQ(record_status, 0) << transaction.account_no;
}

std::string ReportFilesTest::StatusFileText() const {
  return folder_.Read("MXVARSTA.DAT").value_or("<missing>");
}

const std::vector<std::string>& ReportFilesTest::OnlyJob() const {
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
