// Printing through the whole program to PDF files and through the preview: the statements as
// one PDF per customer with their index, a preview discarded or sent, and a PDF folder that
// cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "posting_folder.h"
#include "shell/settings_file_io.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

namespace fs = std::filesystem;

// Title, period menu, statements: beginning account, print date, minimum, ready; main menu, exit.
constexpr const char* kStatementsKeys = "{Enter}44{Enter}{Enter}{Enter}{Enter}8{Esc}";

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The printed lines of a PDF (pdftotext -layout at 10 characters an inch, empty lines left out,
// trailing blanks dropped), pages one after the other.
std::vector<std::string> PdfText(const fs::path& pdf) {
  std::string text;
  EXPECT_EQ(RunCommand({"/usr/bin/pdftotext", "-layout", "-fixed", "7.2", pdf.string(), "-"}, "/",
                       &text),
            0);
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(" \f") + 1);
    if (!line.empty() && line.find_first_not_of('\f') != std::string::npos) {
      line.erase(0, line.find_first_not_of('\f'));
      lines.push_back(line);
    }
  }
  return lines;
}

// Pages first to first + count of a file: job (CR LF lines, code page 437 plain ASCII here) as
// PdfText gives them: three columns of margin, empty lines left out.
std::vector<std::string> AsPdfText(const std::string& printed, int first_page, int pages) {
  std::vector<std::string> lines;
  std::stringstream in(printed);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    if (n < 66 * first_page || n >= 66 * (first_page + pages)) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) lines.push_back("   " + line);
  }
  return lines;
}

// Three customers due a statement and one that is not; the first has 45 period records, so
// its statement takes two pages.
void FillStatementFolder(const DataFolder& folder) {
  std::vector<AccountValues> accounts = {AgedAccount("C100", 0, 0, 100),
                                         AgedAccount("D/200", 0, 0, 20),
                                         AgedAccount("E300", 0, 0, 0),
                                         AgedAccount("F400", 0, 0, 7.5)};
  accounts[0].name = "ADAMS, HARDWARE";
  accounts[1].name = "DIAZ BOOKS";
  accounts[3].name = "FOX \"THE\" GARDENER";
  std::vector<TransactionValues> posted;
  for (int i = 0; i < 45; ++i) posted.push_back(PendingRecord("C100", "C", 2));
  posted.push_back(PendingRecord("D/200", "P", 20));
  FillFolder(folder, accounts, {}, StatusLine("Y", "Y"), posted);
}

TEST(PdfScenario, StatementsGiveOnePdfPerCustomerWithAnIndex) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillStatementFolder(folder);
  RunResult to_file = RunProgram(folder, kStatementsKeys);  // the same statements on paper
  ASSERT_EQ(to_file.exit_status, 0) << to_file.error_output;
  ASSERT_EQ(std::count(to_file.printed.begin(), to_file.printed.end(), '\n'), 4 * 66);

  DataFolder pdf_folder(DataFolder::Start::kEmpty);
  FillStatementFolder(pdf_folder);
  const fs::path out = fs::path(pdf_folder.scratch()) / "pdf";
  RunOptions options;
  options.keys = kStatementsKeys;
  options.env = {{"MXV_PRINTER", "pdf:" + out.string()}};
  RunResult run = RunProgram(pdf_folder, options);
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  EXPECT_EQ(pdf_folder.Read("MXVARSTA.DAT"), "\"Y\",\"Y\",\"Y\",\"N\",.01\r\n");

  const std::vector<std::string> names = Names(out);
  ASSERT_EQ(names.size(), 2u);
  const std::string stem = names[0];
  EXPECT_TRUE(stem.starts_with("statements-")) << stem;
  EXPECT_EQ(names[1], stem + ".pdf");
  EXPECT_EQ(PdfText(out / names[1]), AsPdfText(to_file.printed, 0, 4));

  const fs::path statements = out / stem;
  EXPECT_EQ(Names(statements),
            (std::vector<std::string>{"C100.pdf", "D_200.pdf", "F400.pdf", "index.csv"}));
  EXPECT_EQ(pdf_folder.Read("../pdf/" + stem + "/index.csv"),
            "account_no,name,balance_due,file\r\n"
            "C100,\"ADAMS, HARDWARE\",190.00,C100.pdf\r\n"
            "D/200,DIAZ BOOKS,0.00,D_200.pdf\r\n"
            "F400,\"FOX \"\"THE\"\" GARDENER\",7.50,F400.pdf\r\n");
  EXPECT_EQ(PdfText(statements / "C100.pdf"), AsPdfText(to_file.printed, 0, 2));
  EXPECT_EQ(PdfText(statements / "D_200.pdf"), AsPdfText(to_file.printed, 2, 1));
  EXPECT_EQ(PdfText(statements / "F400.pdf"), AsPdfText(to_file.printed, 3, 1));
}

// The job's PDF keeps what printed, as paper would; the mailing folder leaves the statement that
// was cut short out, so that no mail merge sends it.
TEST(PdfScenario, ACancelledRunStillLeavesThePdfOfWhatPrinted) {
  // Straight to the PDF, or through the preview, P sending it.
  for (const auto& [scheme, after_cancel] :
       {std::pair<std::string, std::string>{"pdf:", ""}, {"preview+pdf:", "P"}}) {
    SCOPED_TRACE(scheme);
    DataFolder folder(DataFolder::Start::kEmpty);
    FillStatementFolder(folder);
    const fs::path out = fs::path(folder.scratch()) / "pdf";
    RunOptions options;
    // C while printing
    options.keys = "{Enter}44{Enter}{Enter}{Enter}{Enter}{ahead}C" + after_cancel + "8{Esc}";
    options.env = {{"MXV_PRINTER", scheme + out.string()}};
    RunResult run = RunProgram(folder, options);
    ASSERT_EQ(run.exit_status, 0) << run.error_output;
    EXPECT_EQ(folder.Read("MXVARSTA.DAT"), StatusLine("Y", "Y"));  // not printed to the end

    const std::vector<std::string> names = Names(out);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Names(out / names[0]), (std::vector<std::string>{"index.csv"}));
    EXPECT_EQ(ReadWholeFile((out / names[0] / "index.csv").string()),
              std::optional<std::string>("account_no,name,balance_due,file\r\n"));
    // The first statement's two pages, without its amount to pay.
    const std::vector<std::string> text = PdfText(out / names[1]);
    EXPECT_EQ(std::count_if(text.begin(), text.end(),  // the head of each of its pages
                            [](const std::string& line) { return line.find("ADAMS, HARDWARE") != line.npos; }),
              2);
    for (const std::string& line : text) EXPECT_EQ(line.find("Please Pay"), std::string::npos) << line;
  }
}

// The index's balance due is the amount the statement asks for, cent for cent, also where a
// binary fraction lies just below a half cent.
TEST(PdfScenario, TheIndexGivesTheBalanceDueAsTheStatementPrintsIt) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder,
             {AgedAccount("H1", 0, 0, 1.125), AgedAccount("H2", 0, 0, 2.675),
              AgedAccount("H3", 0, 0.005, 99999999.98)},
             {}, StatusLine("Y", "Y"));
  const fs::path out = fs::path(folder.scratch()) / "pdf";
  RunOptions options;
  options.keys = kStatementsKeys;
  options.env = {{"MXV_PRINTER", "pdf:" + out.string()}};
  RunResult run = RunProgram(folder, options);
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::vector<std::string> names = Names(out);
  ASSERT_EQ(names.size(), 2u);
  const fs::path statements = out / names[0];
  EXPECT_EQ(folder.Read("../pdf/" + names[0] + "/index.csv"),
            "account_no,name,balance_due,file\r\n"
            "H1,Customer H1,1.13,H1.pdf\r\n"
            "H2,Customer H2,2.68,H2.pdf\r\n"
            "H3,Customer H3,99999999.99,H3.pdf\r\n");
  const std::pair<const char*, const char*> asked[] = {
      {"H1", "1.13"}, {"H2", "2.68"}, {"H3", "99,999,999.99"}};
  for (const auto& [account, amount] : asked) {
    SCOPED_TRACE(account);
    const std::vector<std::string> text = PdfText(statements / (std::string(account) + ".pdf"));
    const auto pay = std::find_if(text.begin(), text.end(), [](const std::string& line) {
      return line.find("Please Pay This Amount") != std::string::npos;
    });
    ASSERT_NE(pay, text.end());
    EXPECT_TRUE(pay->ends_with(std::string(" ") + amount)) << *pay;
  }
}

TEST(PdfScenario, APdfFolderThatCannotBeWrittenEndsTheProgramWithThePrinterFailure) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillStatementFolder(folder);
  folder.Write("not-a-folder", "");
  RunOptions options;
  options.keys = kStatementsKeys;
  options.env = {{"MXV_PRINTER", "pdf:" + folder.File("not-a-folder") + "/pdf"}};
  RunResult run = RunProgram(folder, options);
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.FinalScreen().find("DEVICE NOT READY ERROR!"), std::string::npos)
      << run.FinalScreen();
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), StatusLine("Y", "Y"));  // the statements are not printed
  for (const std::string& name : folder.Names()) EXPECT_FALSE(name.ends_with(".pdf")) << name;
}

// 20 pending charges: the charges report takes two pages.
void FillChargesFolder(const DataFolder& folder) {
  std::vector<TransactionValues> pending;
  for (int i = 0; i < 20; ++i) pending.push_back(PendingRecord("A100", "C", 10 + i));
  FillFolder(folder, {AgedAccount("A100", 0, 0, 0)}, pending, StatusLine("N", "Y"));
}

TEST(PreviewScenario, TheChargesReportIsShownAndThenDiscardedOrSent) {
  const std::string guard = "Final report not printed!  Continue anyway?  Y/N  ";
  const struct {
    const char* answer;
    const char* after;  // Process Charges (asking when the report was not printed: no), exit
    bool sent;
  } cases[] = {{"{Esc}", "5N{Enter}66", false}, {"p", "5 66", true}};  // a key for the total
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    DataFolder folder(DataFolder::Start::kEmpty);
    FillChargesFolder(folder);
    RunOptions options;
    // Charges menu, Print Report; in the preview three screens down (page 2), a line down, back
    // to the page's start, back to page 1's last screen and down to page 2; the answer.
    options.keys = std::string("{Enter}14{PgDn}{PgDn}{PgDn}{Down}{PgUp}{PgUp}{PgDn}") + c.answer +
                   c.after;
    options.env = {{"MXV_PRINTER", "preview+file:" + folder.File("PRINTER.TXT")}};
    RunResult run = RunProgram(folder, options);
    ASSERT_EQ(run.exit_status, 0) << run.error_output;

    // The shown screens, from the preview's first.
    auto shown = std::find_if(run.screens.begin(), run.screens.end(), [](const std::string& s) {
      return ScreenRow(s, 25).starts_with(" Page 1 of 2  Charges Report");
    });
    ASSERT_NE(shown, run.screens.end()) << run.FinalScreen();
    ASSERT_GE(run.screens.end() - shown, 8);
    const char* statuses[] = {" Page 1 of 2", " Page 1 of 2", " Page 1 of 2", " Page 2 of 2",
                              " Page 2 of 2", " Page 2 of 2", " Page 1 of 2", " Page 2 of 2"};
    for (int i = 0; i < 8; ++i)
      EXPECT_TRUE(ScreenRow(shown[i], 25).starts_with(statuses[i])) << i << shown[i];
    EXPECT_TRUE(ScreenRow(shown[0], 25).ends_with("P Print  Esc Discard ")) << shown[0];
    EXPECT_EQ(ScreenRow(shown[4], 1), ScreenRow(shown[3], 2));  // a line down
    EXPECT_EQ(shown[5], shown[3]);                              // page 2 from its first line
    EXPECT_EQ(ScreenRow(shown[6], 1), ScreenRow(shown[2], 1));  // page 1's last screen
    EXPECT_EQ(shown[7], shown[3]);

    EXPECT_EQ(AnyScreenContains(run, guard), !c.sent);
    EXPECT_EQ(AnyScreenContains(run, "REPORT PRINTED"), c.sent);  // not for a discarded preview
    EXPECT_EQ(run.printed.size() > 0, c.sent);
    if (c.sent) {
      EXPECT_EQ(std::count(run.printed.begin(), run.printed.end(), '\n'), 2 * 66);
    }
    // Not printed: the charges stay pending and the flag "N"; printed: posted and then "N" again.
    const FolderTotals after = ReadTotals(folder);
    EXPECT_EQ(after.pending_charges, c.sent ? 0 : 20);
  }
}

// A ledger whose figures are too wide for the summary's fields: its line runs past the screen's
// 80 columns, and Right brings the end of its total into view (Left goes back).
TEST(PreviewScenario, RightShowsTheEndOfALineWiderThanTheScreen) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("C100", 99999999.99, 0, 99999999.99)}, {}, StatusLine("Y", "Y"));
  RunOptions options;
  // Title, period menu, summary report, print date; in the preview Right, Left; discard, exit.
  options.keys = "{Enter}42{Enter}{Right}{Left}{Esc}8{Esc}";
  options.env = {{"MXV_PRINTER", "preview+file:" + folder.File("PRINTER.TXT")}};
  RunResult run = RunProgram(folder, options);
  ASSERT_EQ(run.exit_status, 0) << run.error_output;

  auto shown = std::find_if(run.screens.begin(), run.screens.end(), [](const std::string& s) {
    return ScreenRow(s, 25).starts_with(" Page 1 of 1  Summary Accounts");
  });
  ASSERT_GE(run.screens.end() - shown, 3) << run.FinalScreen();
  // Row 10: previous 199,999,999.98, charges and payments 0.00, total as previous: 82 columns.
  const std::string line = "                         %199,999,999.98         0.00         0.00"
                           " %199,999,999.98";
  EXPECT_EQ(ScreenRow(shown[0], 10), line.substr(0, 80));
  EXPECT_EQ(ScreenRow(shown[1], 10), line.substr(2));
  EXPECT_EQ(shown[2], shown[0]);
  EXPECT_TRUE(ScreenRow(shown[0], 25).ends_with("\u2190\u2192\u2191\u2193 PgUp PgDn Home End  P Print  Esc Discard "))
      << ScreenRow(shown[0], 25);
}

}  // namespace
}  // namespace mxv::test
