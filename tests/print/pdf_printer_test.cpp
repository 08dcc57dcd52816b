#include "print/pdf_printer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "platform/cp437.h"
#include "platform/io_failure.h"
#include "platform/printer_destination.h"
#include "support/scenario.h"

namespace mxv {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a poppler tool prints about a file.
std::string Poppler(const std::string& tool, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/usr/bin/" + tool);
  std::string output;
  EXPECT_EQ(test::RunCommand(arguments, "/", &output), 0) << tool << " " << arguments.back();
  return output;
}

std::string RightTrimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The printed lines of a PDF's pages as pdftotext -layout gives them back at 10 characters an
// inch (trailing blanks dropped), without the empty lines (the tool shortens runs of them).
std::vector<std::vector<std::string>> PdfTextLines(const fs::path& pdf) {
  const std::string text = Poppler("pdftotext", {"-layout", "-fixed", "7.2", pdf.string(), "-"});
  std::vector<std::vector<std::string>> pages;
  std::stringstream by_page(text);
  for (std::string page; std::getline(by_page, page, '\f');) {
    std::vector<std::string> lines;
    std::stringstream by_line(page);
    for (std::string line; std::getline(by_line, line);)
      if (!RightTrimmed(line).empty()) lines.push_back(RightTrimmed(line));
    pages.push_back(lines);
  }
  if (!pages.empty() && pages.back().empty()) pages.pop_back();  // after the last form feed
  return pages;
}

// Lines first to first + count of a job as PdfTextLines gives them back: UTF-8, after margin
// blanks (the whole columns between the paper's edge and the first printed column).
std::vector<std::string> AsTextLines(const std::vector<std::string>& job, std::size_t first,
                                     std::size_t count, int margin = 3) {
  std::vector<std::string> lines;
  for (std::size_t i = first; i < std::min(job.size(), first + count); ++i) {
    const std::string line = RightTrimmed(Cp437ToUtf8(job[i]));
    if (!line.empty()) lines.push_back(std::string(margin, ' ') + line);
  }
  return lines;
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string(entity).size(), character);
  return text;
}

// The value of attribute name="..." in an XML tag ("" when the tag has none).
std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string opening = " " + std::string(name) + "=\"";
  const std::size_t start = tag.find(opening);
  if (start == std::string_view::npos) return "";
  const std::size_t from = start + opening.size();
  return std::string(tag.substr(from, tag.find('"', from) - from));
}

// True when text has the pattern's length and characters, each '#' of it standing for a digit.
bool FitsPattern(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (pattern[i] == '#' ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i]) return false;
  return true;
}

// The words of the first line of text that holds what, split at blanks (none when no line does).
std::vector<std::string> WordsOfLineWith(const std::string& text, const std::string& what) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(what) == std::string::npos) continue;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
  }
  return {};
}

// The 66 lines of each page of a PDF rebuilt from where its words stand (pdftotext -bbox): a
// word's line from its top at 6 lines an inch, its column from its left edge at 10 characters
// an inch from the printed page's first column at (left, top) on the paper. Code page 437.
std::vector<std::vector<std::string>> PdfPageGrid(const fs::path& pdf, double left, double top) {
  const std::string boxes = Poppler("pdftotext", {"-bbox", pdf.string(), "-"});
  std::vector<std::vector<std::string>> pages;
  for (std::size_t at = 0; (at = boxes.find('<', at)) != std::string::npos; ++at) {
    if (boxes.compare(at, 6, "<page ") == 0) {
      pages.emplace_back(66);
      continue;
    }
    if (boxes.compare(at, 6, "<word ") != 0) continue;
    const std::size_t tag_end = boxes.find('>', at);
    const std::size_t word_end = boxes.find("</word>", tag_end);
    if (tag_end == std::string::npos || word_end == std::string::npos) {
      ADD_FAILURE() << "a word box without its end: " << boxes.substr(at, 80);
      break;
    }
    const std::string_view tag(boxes.data() + at, tag_end - at);
    // The glyphs' top stands 2.1 points above the line's top (the font's ascent).
    const long row = std::lround((std::stod(Attribute(tag, "yMin")) + 2.1 - top) / 12);
    const long col = std::lround((std::stod(Attribute(tag, "xMin")) - left) / 7.2);
    if (pages.empty() || row < 0 || row >= 66 || col < 0) {
      ADD_FAILURE() << "a word off the page: " << tag;
      continue;
    }
    std::string& line = pages.back()[row];
    const std::string word = Utf8ToCp437(Unescaped(boxes.substr(tag_end + 1, word_end - tag_end - 1)));
    if (line.size() < col + word.size()) line.resize(col + word.size(), ' ');
    line.replace(col, word.size(), word);
  }
  return pages;
}

// The words of a PDF's first page in print order (pdftotext -bbox), each with its right edge.
struct WordBox {
  std::string text;
  double x_max = 0;
};
std::vector<WordBox> FirstPageWords(const fs::path& pdf) {
  const std::string boxes = Poppler("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf.string(), "-"});
  std::vector<WordBox> words;
  for (std::size_t at = 0; (at = boxes.find("<word ", at)) != std::string::npos; ++at) {
    const std::size_t tag_end = boxes.find('>', at);
    const std::size_t word_end = boxes.find("</word>", tag_end);
    if (tag_end == std::string::npos || word_end == std::string::npos) break;
    const std::string_view tag(boxes.data() + at, tag_end - at);
    words.push_back({Unescaped(boxes.substr(tag_end + 1, word_end - tag_end - 1)),
                     std::stod(Attribute(tag, "xMax"))});
  }
  return words;
}

// Lines first to first + 66 of a job with trailing blanks dropped, as PdfPageGrid gives them.
std::vector<std::string> AsGrid(const std::vector<std::string>& job, std::size_t first) {
  std::vector<std::string> lines(66);
  for (std::size_t i = first; i < std::min(job.size(), first + 66); ++i)
    lines[i - first] = RightTrimmed(job[i]);
  return lines;
}

// PdfTextLines and PdfPageGrid both match the job page for page, and there are as many pages
// as the job's 66-line pages.
void ExpectPages(const fs::path& pdf, const std::vector<std::string>& job, int margin = 3,
                 double left = 21.6, double top = 0) {
  const std::size_t pages = (job.size() + 65) / 66;
  const auto text = PdfTextLines(pdf);
  const auto grid = PdfPageGrid(pdf, left, top);
  ASSERT_EQ(text.size(), pages) << pdf;
  ASSERT_EQ(grid.size(), pages) << pdf;
  for (std::size_t p = 0; p < pages; ++p) {
    EXPECT_EQ(text[p], AsTextLines(job, 66 * p, 66, margin)) << pdf << " page " << p + 1;
    EXPECT_EQ(grid[p], AsGrid(job, 66 * p)) << pdf << " page " << p + 1;
  }
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void PrintJob(Printer& printer, std::string_view name, const std::vector<std::string>& lines) {
  printer.NameJob(name);
  printer.BeginJob();
  for (const std::string& line : lines) printer.PrintLine(line);
  printer.EndJob();
}

// A report of two pages: a framed heading, accented names, a full first page and a short second.
std::vector<std::string> KnownJob() {
  std::vector<std::string> job = {
      "   ",
      "  \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
      "  \xBA CUSTOMERS \xBA        12-22-2026",
      "  \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
      "",
      "  A100         JOS\x90 M\x9aLLER Y C\x8d" "A                  1,234.50",
      "  B200         FRAN\x80OIS L\x82GER                          -12.00",
      "  \xDA\xC4\xC4\xBF \xB0\xB1\xB2\xDB \xE1 \x9c 1\xF8",
  };
  while (job.size() < 66) job.push_back(job.size() == 40 ? "  middle of page one" : "");
  job.push_back("   ");
  job.push_back("  page two \xCD\xCD\xCD");
  job.push_back("                                                                   TOTAL   99.99");
  return job;
}

class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/mxv-pdf-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
    AddPdfDestination();
    unsetenv("MXV_PAPER");
  }
  void TearDown() override {
    unsetenv("MXV_PAPER");
    fs::remove_all(dir_);
  }
  std::unique_ptr<Printer> Destination(const std::string& folder = "out") const {
    return PrinterFromSetting(("pdf:" + (dir_ / folder).string()).c_str());
  }
  // The one PDF of the out folder (nothing else may be there).
  fs::path OnlyPdf() const {
    std::vector<std::string> names = Names(dir_ / "out");
    EXPECT_EQ(names.size(), 1u);
    return names.empty() ? fs::path() : dir_ / "out" / names.front();
  }
  fs::path dir_;
};

TEST_F(PdfPrinterTest, AJobGivesItsLinesBackPageForPageInTheEmbeddedFont) {
  const std::vector<std::string> job = KnownJob();
  PrintJob(*Destination(), "customer-listing", job);  // the folder is made when missing
  const fs::path pdf = OnlyPdf();
  EXPECT_TRUE(FitsPattern(pdf.filename().string(), "customer-listing-####-##-##-######.pdf")) << pdf;

  ExpectPages(pdf, job);
  EXPECT_EQ(WordsOfLineWith(Poppler("pdfinfo", {pdf.string()}), "Pages:"),
            (std::vector<std::string>{"Pages:", "2"}));

  const std::string fonts = Poppler("pdffonts", {pdf.string()});
  // Embedded, subset, with a Unicode map: the three "yes" columns of its line.
  const std::vector<std::string> font = WordsOfLineWith(fonts, "DejaVuSansMono");
  const std::vector<std::string> yes_3 = {"yes", "yes", "yes"};
  EXPECT_NE(std::search(font.begin(), font.end(), yes_3.begin(), yes_3.end()), font.end()) << fonts;
}

TEST_F(PdfPrinterTest, ThePaperSettingCentresTheSamePage) {
  const struct {
    const char* paper;
    const char* size;
    int margin;        // whole columns from the paper's edge to the first printed column
    double left, top;  // where the printed page's first column and line stand on the paper
  } cases[] = {{nullptr, "612 x 792 pts (letter)", 3, 21.6, 0},
               {"letter", "612 x 792 pts (letter)", 3, 21.6, 0},
               {"A4", "595.28 x 841.89 pts (A4)", 2, 21.6 - (612 - 595.28) / 2, (841.89 - 792) / 2}};
  const std::vector<std::string> job = KnownJob();
  for (const auto& c : cases) {
    if (c.paper) setenv("MXV_PAPER", c.paper, 1); else unsetenv("MXV_PAPER");
    fs::remove_all(dir_ / "out");
    PrintJob(*Destination(), "statements", job);
    const fs::path pdf = OnlyPdf();
    EXPECT_NE(Poppler("pdfinfo", {pdf.string()}).find(c.size), std::string::npos) << c.size;
    ExpectPages(pdf, job, c.margin, c.left, c.top);
  }
  setenv("MXV_PAPER", "legal", 1);
  try {
    Destination();
    ADD_FAILURE() << "MXV_PAPER=legal was taken";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(failure.error_number, kErrorDeviceNotReady);
    EXPECT_STREQ(failure.what(), "MXV_PAPER \"legal\" is not a paper (use letter or a4)");
  }
}

// A figure too wide for its field widens its line past the page's 80 columns (the summary's
// totals of a large ledger): the line is narrowed onto them, so the paper's edge cuts no digit,
// on letter and on A4. A line of 80 columns keeps its place.
TEST_F(PdfPrinterTest, ALineWiderThanTheColumnsIsNarrowedOntoThePage) {
  const std::string wide =
      "               TOTALS    %211,119,345.64 %14,267,368.64 %100,000,954.99 %125,385,759.29";
  const std::string eighty = std::string(74, ' ') + "999.99";
  const std::vector<std::string> words = {"TOTALS", "%211,119,345.64", "%14,267,368.64",
                                          "%100,000,954.99", "%125,385,759.29", "999.99"};
  const struct {
    const char* paper;
    double column_80_end;  // the right edge of the printed page's 80th column on the paper
  } cases[] = {{"letter", 21.6 + 80 * 7.2}, {"A4", 21.6 - (612 - 595.28) / 2 + 80 * 7.2}};
  for (const auto& c : cases) {
    setenv("MXV_PAPER", c.paper, 1);
    fs::remove_all(dir_ / "out");
    PrintJob(*Destination(), "summary-accounts", {"   ", wide, eighty});
    const std::vector<WordBox> boxes = FirstPageWords(OnlyPdf());
    std::vector<std::string> texts;
    for (const WordBox& box : boxes) {
      texts.push_back(box.text);
      EXPECT_LE(box.x_max, c.column_80_end + 0.5) << c.paper << " " << box.text;
    }
    EXPECT_EQ(texts, words) << c.paper;
    ASSERT_FALSE(boxes.empty());
    EXPECT_NEAR(boxes.back().x_max, c.column_80_end, 0.5) << c.paper;
  }
}

TEST_F(PdfPrinterTest, JobsInOneSecondGetNamesOfTheirOwnAndNoPartFileStays) {
  auto printer = Destination();
  for (int i = 0; i < 3; ++i) PrintJob(*printer, "charges-report", {"job " + std::to_string(i)});
  const std::vector<std::string> names = Names(dir_ / "out");
  ASSERT_EQ(names.size(), 3u);
  std::vector<std::string> texts;
  for (const std::string& name : names) {
    // charges-report-, digits and dashes, .pdf
    const bool named = name.starts_with("charges-report-") && name.ends_with(".pdf") && name.size() > 19;
    EXPECT_TRUE(named && name.find_first_not_of("-0123456789", 15) == name.size() - 4) << name;
    texts.push_back(PdfPageGrid(dir_ / "out" / name, 21.6, 0).at(0).at(0));
  }
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"job 0", "job 1", "job 2"}));
}

TEST_F(PdfPrinterTest, StatementMarksMakeOneFilePerCustomerAndAnIndex) {
  auto printer = Destination();
  printer->NameJob("statements");
  printer->BeginJob();
  // Two account numbers that come to the same file name, and a name that needs quoting.
  const std::vector<StatementMark> marks = {{"C100", "ADAMS, \"THE\" HARDWARE", 1234.5},
                                            {"A/1 ", "M\x9aLLER", -20},
                                            {"A_1", "EMPTY", 0}};
  std::vector<std::vector<std::string>> statements;
  for (const StatementMark& mark : marks) {
    printer->MarkStatement(mark);
    std::vector<std::string> pages;
    for (int i = 0; i < 66 * (mark.balance_due > 0 ? 2 : 1); ++i)
      pages.push_back(i % 66 == 12 ? "  statement of " + mark.account_no + " page " +
                                         std::to_string(i / 66 + 1)
                                   : "");
    for (const std::string& line : pages) printer->PrintLine(line);
    statements.push_back(pages);
  }
  printer->EndJob();

  const std::vector<std::string> names = Names(dir_ / "out");
  ASSERT_EQ(names.size(), 2u);
  const std::string stem = names[0];
  EXPECT_EQ(names[1], stem + ".pdf");
  std::vector<std::string> job;
  for (const auto& statement : statements) job.insert(job.end(), statement.begin(), statement.end());
  ExpectPages(dir_ / "out" / names[1], job);
  const fs::path folder = dir_ / "out" / stem;
  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{"A_1-2.pdf", "A_1.pdf", "C100.pdf", "index.csv"}));
  EXPECT_EQ(ReadAll(folder / "index.csv"),
            "account_no,name,balance_due,file\r\n"
            "C100,\"ADAMS, \"\"THE\"\" HARDWARE\",1234.50,C100.pdf\r\n"
            "A/1,M\xC3\x9CLLER,-20.00,A_1.pdf\r\n"
            "A_1,EMPTY,0.00,A_1-2.pdf\r\n");
  const char* files[] = {"C100.pdf", "A_1.pdf", "A_1-2.pdf"};
  for (std::size_t s = 0; s < marks.size(); ++s) {
    ExpectPages(folder / files[s], statements[s]);
  }
}

TEST_F(PdfPrinterTest, AFolderThatCannotBeMadeRaisesThePrinterFailure) {
  std::ofstream(dir_ / "plain") << "a file, not a folder";
  auto printer = Destination("plain/out");
  try {
    PrintJob(*printer, "statements", {"line"});
    ADD_FAILURE() << "the job was taken";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(failure.error_number, kErrorDeviceNotReady);
  }
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plain"}));
}

// A disk that fills in the middle of a statements job: the failure is raised and neither the
// job nor its statements folder is left, under its final name or any other.
TEST_F(PdfPrinterTest, AWriteThatFailsMidJobRaisesAndLeavesNoFile) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto printer = Destination();
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{40000, 40000};
    setrlimit(RLIMIT_FSIZE, &limit);
    int number = 0;
    try {
      printer->NameJob("statements");
      printer->BeginJob();
      for (int s = 0; s < 2000; ++s) {
        printer->MarkStatement({"C" + std::to_string(s), "NAME", 1});
        for (int i = 0; i < 66; ++i) printer->PrintLine("  STATEMENT LINE " + std::to_string(i));
      }
      printer->EndJob();
    } catch (const IoFailure& failure) {
      number = failure.error_number;
    }
    _exit(number);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kErrorDiskFull);
  EXPECT_EQ(Names(dir_ / "out"), std::vector<std::string>{});
}

}  // namespace
}  // namespace mxv
