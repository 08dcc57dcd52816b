/*
 * Checks how the status file and the company file are read into the global status_flags and
 * company_lines, and how the status file is written back. Each test works in an empty folder made
 * the current directory, where the settings functions find their files by name. An unreadable
 * status file is replaced by the defaults, while an unreadable company file is reported by a false
 * result and changes nothing. The last two tests make a rewrite fail or kill it midway, and expect
 * a whole file afterwards.
 */
#include "shell/settings_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/io_failure.h"
#include "shell/shell_state.h"
#include "support/scenario.h"

namespace mxv {
namespace {

// Compared byte for byte: the four flags are quoted, the rate is not, and the line ends in a
// carriage return and a line feed.
const char kDefaultStatusLine[] = "\"N\",\"N\",\"N\",\"N\",.01\r\n";

class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    // Values unlike the defaults, so a test that finds "N" and 0.01 knows that the read put them
    // there.
    status_flags = StatusFlags{"Y", "Y", "Y", "Y", 9.0};
  }
  // Must stay ahead of in_folder: members are built in the order they are declared, and in_folder
  // needs this folder's path.
  test::DataFolder folder{test::DataFolder::Start::kEmpty};
  test::CurrentDirectory in_folder{folder.path()};
};

TEST_F(SettingsFilesTest, NoStatusFileGivesTheDefaultsAndWritesThemBack) {
  ReadStatusFile();
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), kDefaultStatusLine);
  EXPECT_EQ(status_flags.charges_report_printed, "N");
  EXPECT_EQ(status_flags.period_report_printed, "N");
  EXPECT_EQ(status_flags.interest_rate, 0.01);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"MXVARSTA.DAT"});  // no temporary left
}

TEST_F(SettingsFilesTest, AStatusFileThatCannotBeReadIsReplacedByTheDefaults) {
  // The later cases are a rate in quotes, which counts as text, a flag whose quote is never
  // closed, and an empty file.
  for (const char* contents : {"\"Y\",\"Y\",\"Y\"\r\n",       // too few fields
                               "\"Y\",\"Y\",\"Y\",\"Y\",x\r\n",  // a rate that is not a number
                               "\"Y\",\"Y\",\"Y\",\"Y\",\".02\"\r\n", "\"Y\",\"Y",  ""}) {
    folder.Write("MXVARSTA.DAT", contents);
    // Set again for each case, or the defaults left by the case before would satisfy the checks.
    status_flags = StatusFlags{"Y", "Y", "Y", "Y", 9.0};
    ReadStatusFile();
    EXPECT_EQ(folder.Read("MXVARSTA.DAT"), kDefaultStatusLine) << contents;
    EXPECT_EQ(status_flags.statements_printed, "N") << contents;
    EXPECT_EQ(status_flags.interest_rate, 0.01) << contents;
  }
}

TEST_F(SettingsFilesTest, AStatusFileIsReadInFileOrderAndLeftAsItWas) {
  // The rate has a leading zero that the writer would drop, so even a rewrite with equal values
  // would show as a changed file.
  const std::string contents = "\"Y\",\"N\",\"Y\",\"N\",0.015\r\n";
  folder.Write("MXVARSTA.DAT", contents);
  ReadStatusFile();
  EXPECT_EQ(status_flags.charges_report_printed, "Y");
  EXPECT_EQ(status_flags.payments_report_printed, "N");
  EXPECT_EQ(status_flags.statements_printed, "Y");
  EXPECT_EQ(status_flags.period_report_printed, "N");
  EXPECT_EQ(status_flags.interest_rate, 0.015);
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), contents);

  status_flags.charges_report_printed = "N";
  WriteStatusFile();
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), "\"N\",\"N\",\"Y\",\"N\",.015\r\n");
}

// Whatever rate the writer writes, large ones in exponent form included, is read back as it was.
TEST_F(SettingsFilesTest, EveryRateWrittenIsReadBack) {
  // The rates reach up to the largest finite double and are compared exactly, so the written text
  // must carry enough digits to give back the same value.
  for (double rate : {0.01, 1e16, 1.5e20, -2.5e17, 1e308, 1.7976931348623157e308, 0.0125,
                      1234567890123456.0}) {
    status_flags = StatusFlags{"Y", "N", "Y", "N", rate};
    WriteStatusFile();
    const std::optional<std::string> written = folder.Read("MXVARSTA.DAT");
    // Clears the values just written, so that only the file can bring them back.
    status_flags = StatusFlags{};
    ReadStatusFile();
    EXPECT_EQ(status_flags.interest_rate, rate) << written.value_or("");
    EXPECT_EQ(status_flags.charges_report_printed, "Y") << written.value_or("");
    EXPECT_EQ(folder.Read("MXVARSTA.DAT"), written);  // not replaced by the defaults
  }
  // Exponents as other writers put them; an exponent without digits is no number.
  folder.Write("MXVARSTA.DAT", "\"Y\",\"Y\",\"Y\",\"Y\",2e-3\r\n");
  ReadStatusFile();
  EXPECT_EQ(status_flags.interest_rate, 0.002);
  folder.Write("MXVARSTA.DAT", "\"Y\",\"Y\",\"Y\",\"Y\",1E+\r\n");
  ReadStatusFile();
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), kDefaultStatusLine);
}

TEST_F(SettingsFilesTest, AStatusFileWithOneFieldALineIsRead) {
  folder.Write("MXVARSTA.DAT", "\"Y\"\r\n\"Y\"\r\n\"N\"\r\n\"Y\"\r\n.02\r\n");
  ReadStatusFile();
  EXPECT_EQ(status_flags.charges_report_printed, "Y");
  EXPECT_EQ(status_flags.statements_printed, "N");
  EXPECT_EQ(status_flags.interest_rate, 0.02);
}

TEST_F(SettingsFilesTest, CompanyLinesOnOneLineOrOnSevenAreReadAlike) {
  const std::string one_line =
      "\"ACME Supply\",\"12 Main St\",\"Springfield\",\"IL 62701\",\"(217)555-0100\","
      "\"Thank you\",\"Pay within 30 days\"\r\n";
  const std::string seven_lines =
      "\"ACME Supply\"\r\n\"12 Main St\"\r\n\"Springfield\"\r\n\"IL 62701\"\r\n"
      "\"(217)555-0100\"\r\n\"Thank you\"\r\n\"Pay within 30 days\"\r\n";
  // Entry 0 is a filler that lets the indexes match company_lines, whose lines are checked from 1
  // to 7.
  const std::vector<std::string> expected = {"",          "ACME Supply",   "12 Main St",
                                             "Springfield", "IL 62701",    "(217)555-0100",
                                             "Thank you",   "Pay within 30 days"};
  for (const std::string& contents : {one_line, seven_lines}) {
    folder.Write("MXVARCNM.DAT", contents);
    // Without this the second layout could pass on the lines left by the first.
    company_lines = CompanyLines{};
    ASSERT_TRUE(ReadCompanyFile()) << contents;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(company_lines.lines[i], expected[i]) << i;
    EXPECT_EQ(folder.Read("MXVARCNM.DAT"), contents);
  }
}

TEST_F(SettingsFilesTest, AMissingOrShortCompanyFileLeavesTheLinesAsTheyWere) {
  EXPECT_FALSE(ReadCompanyFile());
  ASSERT_EQ(mkdir("MXVARCNM.DAT", 0755), 0);  // opens, but every read fails
  EXPECT_FALSE(ReadCompanyFile());
  ASSERT_EQ(rmdir("MXVARCNM.DAT"), 0);
  folder.Write("MXVARCNM.DAT", "\"ACME\",\"a\",\"b\",\"c\",\"d\",\"e\"\r\n");  // six fields
  EXPECT_FALSE(ReadCompanyFile());
  // Six good fields were there to be read, yet none may show: the lines are taken over only when
  // all seven are present.
  for (const std::string& line : company_lines.lines) EXPECT_EQ(line, "");
  EXPECT_FALSE(folder.Exists("MXVARCNM.DAT.tmp"));
}

TEST_F(SettingsFilesTest, AFailedRewriteRaisesTheFailureAndKeepsTheOldFileWhole) {
  const std::string old_contents = "\"Y\",\"Y\",\"Y\",\"Y\",.02\r\n";
  folder.Write("MXVARSTA.DAT", old_contents);
  // A folder where the new file would be made: it cannot be created.
  ASSERT_EQ(mkdir(folder.File("MXVARSTA.DAT.tmp").c_str(), 0777), 0);
  // These flags differ from the old contents, so a write that got through would be noticed.
  status_flags = StatusFlags{};
  try {
    WriteStatusFile();
    FAIL() << "the write did not fail";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(failure.error_number, kErrorOther);
  }
  EXPECT_EQ(folder.Read("MXVARSTA.DAT"), old_contents);
}

// A child writes the status file over and over, alternating two contents, until it is killed
// at some moment; the file must then hold one of the two whole, never a part of one.
TEST_F(SettingsFilesTest, AProcessKilledWhileRewritingLeavesTheOldFileOrTheNew) {
  const std::string short_line = "\"N\",\"N\",\"N\",\"N\",.01\r\n";
  // The lengths differ, 21 bytes against 29, so a long line cut short or a short one with a tail
  // of the long one equals neither.
  const std::string long_line = "\"Y\",\"Y\",\"Y\",\"Y\",.0123456789\r\n";
  folder.Write("MXVARSTA.DAT", short_line);
  // The fixed seed repeats the same pauses in each run, though the point where the kill lands
  // still depends on scheduling.
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> pause_us(0, 3000);
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end condition, which keeps the child from running on into the parent's
      // part of the test.
      for (bool flip = false;; flip = !flip) {
        status_flags = flip ? StatusFlags{"Y", "Y", "Y", "Y", 0.0123456789} : StatusFlags{};
        WriteStatusFile();
      }
    }
    // From 0 to 3 milliseconds, so the kill may come before the first write or after many; with no
    // write finished, the file still holds what the round before left.
    usleep(static_cast<useconds_t>(pause_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing can change the file while it is read, and no
    // zombie remains.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A missing file becomes a text that equals neither line, so it fails the check too.
    std::string contents = folder.Read("MXVARSTA.DAT").value_or("<missing>");
    ASSERT_TRUE(contents == short_line || contents == long_line) << "round " << round << ": "
                                                                 << contents;
  }
}

}  // namespace
}  // namespace mxv
