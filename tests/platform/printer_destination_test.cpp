/*
 * Prints small and large jobs through printers made from setting strings and checks the bytes that
 * arrive or the error that is raised. A setting is a scheme, file: or pipe:, followed by a path or
 * a command; PrinterFromEnvironment takes it from MXV_PRINTER and the character coding from
 * MXV_PRINT_CODE. A job runs through BeginJob, PrintLine and EndJob, and failures come out as
 * IoFailure, which FailureNumber turns into a number to compare. Files go into a temporary folder
 * that each fixture test creates and removes.
 */
#include "platform/printer_destination.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

#include "platform/io_failure.h"

namespace mxv {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  // Binary mode and the unformatted iterators keep each CR, LF and blank, so the comparisons are
  // exact to the byte.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PrintJob(Printer& printer, const std::vector<std::string>& lines) {
  printer.BeginJob();
  for (const std::string& line : lines) printer.PrintLine(line);
  printer.EndJob();
}

// The error number of the IoFailure that action raises (0 when it raises none).
template <typename Action>
int FailureNumber(Action action, std::string* message = nullptr) {
  try {
    action();
  } catch (const IoFailure& failure) {
    if (message) *message = failure.what();
    return failure.error_number;
  }
  return 0;
}

class PrinterDestinationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/mxv-printer-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Joins the parts without a separator, so a command must bring its own trailing blank, as
  // "pipe:tee " does.
  std::string Setting(const std::string& scheme_and_command, const std::string& file) const {
    return scheme_and_command + (dir_ / file).string();
  }
  fs::path dir_;
};

TEST_F(PrinterDestinationTest, AFileGetsEveryJobAppendedWithCrLf) {
  { std::ofstream(dir_ / "out.txt", std::ios::binary) << "earlier\r\n"; }
  auto printer = PrinterFromSetting(Setting("file:", "out.txt").c_str());
  PrintJob(*printer, {"  \xC9\xCD\xBB page 1", ""});
  PrintJob(*printer, {"second job"});
  // A new printer on the same file must append too, not truncate what earlier printers wrote.
  PrintJob(*PrinterFromSetting(Setting("file:", "out.txt").c_str()), {"next run"});
  EXPECT_EQ(ReadAll(dir_ / "out.txt"), "earlier\r\n  \xC9\xCD\xBB page 1\r\n\r\nsecond job\r\nnext run\r\n");
}

TEST_F(PrinterDestinationTest, NoSettingMeansPrinterTxtInTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is put back before the file is checked
  // and before TearDown removes dir_.
  const fs::path previous = fs::current_path();
  fs::current_path(dir_);
  PrintJob(*PrinterFromSetting(nullptr), {"one"});
  PrintJob(*PrinterFromSetting(""), {"two"});
  unsetenv("MXV_PRINTER");
  PrintJob(*PrinterFromEnvironment(), {"three"});
  fs::current_path(previous);
  EXPECT_EQ(ReadAll(dir_ / "PRINTER.TXT"), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(PrinterDestinationTest, TheEnvironmentChoosesTheDestination) {
  setenv("MXV_PRINTER", Setting("file:", "chosen.txt").c_str(), 1);
  auto printer = PrinterFromEnvironment();
  // The variable is gone before the job starts, so the printer has to work from the setting it
  // read when it was made.
  unsetenv("MXV_PRINTER");
  PrintJob(*printer, {"x"});
  EXPECT_EQ(ReadAll(dir_ / "chosen.txt"), "x\r\n");
}

TEST_F(PrinterDestinationTest, AFileThatCannotBeOpenedIsDeviceNotReady) {
  // The first path lacks its parent folder; the second is the folder itself, which cannot be
  // opened for writing.
  for (const std::string& setting : {Setting("file:", "missing-folder/out.txt"), "file:" + dir_.string()}) {
    auto printer = PrinterFromSetting(setting.c_str());
    EXPECT_EQ(FailureNumber([&] { printer->BeginJob(); }), kErrorDeviceNotReady) << setting;
    // After a failed BeginJob a line must raise the error again instead of vanishing.
    EXPECT_EQ(FailureNumber([&] { printer->PrintLine("x"); }), kErrorDeviceNotReady) << setting;
  }
}

TEST_F(PrinterDestinationTest, ADeviceThatCannotBeSyncedStillPrints) {
  // /dev/null takes writes but does not support fsync; that refusal must not count as a failed
  // print.
  EXPECT_EQ(FailureNumber([] { PrintJob(*PrinterFromSetting("file:/dev/null"), {"to the device"}); }), 0);
}

TEST_F(PrinterDestinationTest, AFullDiskIsDiskFullAtTheLatestWhenTheJobEnds) {
  // One line stays in the buffer until the end; a long job fails while it prints.
  for (std::size_t lines : {1u, 20000u}) {
    // /dev/full opens normally and then fails every write with ENOSPC, so the error can show only
    // when buffered bytes are written out.
    auto printer = PrinterFromSetting("file:/dev/full");
    EXPECT_EQ(FailureNumber([&] { PrintJob(*printer, std::vector<std::string>(lines, std::string(78, '#'))); }),
              kErrorDiskFull)
        << lines;
  }
}

TEST_F(PrinterDestinationTest, APipeStreamsEachJobToItsCommandAsItPrints) {
  // Blanks and tabs split the words; there is no shell and no quoting.
  auto printer = PrinterFromSetting(("pipe:  tee \t-a  " + (dir_ / "piped.txt").string() + " ").c_str());
  printer->BeginJob();
  printer->PrintLine("\xC9\xCD\xBB line 1");
  // Each line is 78 characters plus CR and LF, so the body is 20000 * 80 = 1,600,000 bytes.
  // Waiting for 1,000,000 of them leaves room for what is still buffered while the job is open.
  const std::vector<std::string> body(20000, std::string(78, '#'));
  for (const std::string& line : body) printer->PrintLine(line);
  // Most of the job reaches the command before the job ends: only a buffer's worth is held.
  for (int waited = 0; waited < 1000 && !(fs::exists(dir_ / "piped.txt") &&
                                          fs::file_size(dir_ / "piped.txt") >= 1000000);
       ++waited)
    usleep(10000);
  EXPECT_GE(fs::file_size(dir_ / "piped.txt"), 1000000u);
  printer->PrintLine("line 2");
  // The file is read without any wait further down, so EndJob must not return before the command
  // has finished writing.
  printer->EndJob();
  PrintJob(*printer, {"job 2"});
  std::string expected = "\xC9\xCD\xBB line 1\r\n";
  for (const std::string& line : body) expected += line + "\r\n";
  EXPECT_EQ(ReadAll(dir_ / "piped.txt"), expected + "line 2\r\njob 2\r\n");
}

TEST_F(PrinterDestinationTest, APipeTakesAJobLargerThanThePipeHolds) {
  auto printer = PrinterFromSetting(Setting("pipe:tee ", "big.txt").c_str());
  std::vector<std::string> lines(20000, std::string(78, '#'));
  // The job is far larger than the 64 KiB a Linux pipe holds by default, so printing has to go on
  // while the command reads.
  PrintJob(*printer, lines);
  EXPECT_EQ(fs::file_size(dir_ / "big.txt"), 20000u * 80u);
}

TEST_F(PrinterDestinationTest, ThePipeCommandsOutputDoesNotReachTheScreen) {
  const fs::path captured = dir_ / "stdout.txt";
  // Descriptor 1 itself is redirected, because a child process inherits descriptors and not the
  // C++ streams. The saved copy brings the real output back.
  int saved = dup(STDOUT_FILENO);
  int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  ASSERT_GE(file, 0);
  dup2(file, STDOUT_FILENO);
  close(file);
  // The failure is kept as a number and checked after descriptor 1 is restored; an exception here
  // would skip the restore and leave later test output in the file.
  int failure = FailureNumber([] { PrintJob(*PrinterFromSetting("pipe:cat"), {"on paper only"}); });
  dup2(saved, STDOUT_FILENO);
  close(saved);
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(ReadAll(captured), "");
}

TEST_F(PrinterDestinationTest, ACommandThatExitsBeforeReadingTheWholeJobIsDeviceNotReady) {
  // Such a command closes its input early: the program must not die of SIGPIPE either.
  struct Case { const char* setting; std::size_t lines; int failure; };
  // One line is 80 bytes and fits into the pipe even if nobody reads it, so a successful write
  // does not prove that the command took the job. The short cases check that the loss is still
  // noticed.
  const Case cases[] = {
      {"pipe:true", 1, kErrorDeviceNotReady},
      {"pipe:true", 20000, kErrorDeviceNotReady},
      {"pipe:head -c 100", 2, kErrorDeviceNotReady},      // 160 bytes, 100 read
      {"pipe:head -c 100", 20000, kErrorDeviceNotReady},
      {"pipe:head -c 160", 2, 0},                         // exactly the whole job
  };
  for (const Case& c : cases) {
    std::string message;
    const std::vector<std::string> lines(c.lines, std::string(78, '#'));
    EXPECT_EQ(FailureNumber([&] { PrintJob(*PrinterFromSetting(c.setting), lines); }, &message), c.failure)
        << c.setting << " " << c.lines;
    if (c.failure) {
      EXPECT_NE(message.find("whole job"), std::string::npos) << message;
    }
  }
}

TEST_F(PrinterDestinationTest, ACommandThatFailsOrCannotStartIsDeviceNotReady) {
  for (const char* setting : {"pipe:false", "pipe:cat /no/such/file", "pipe:mxv-no-such-command -x"}) {
    auto printer = PrinterFromSetting(setting);
    std::string message;
    // The whole job runs inside the action because a command may fail at its start, while lines
    // are written or when its exit status is known; the test accepts any of these moments.
    EXPECT_EQ(FailureNumber([&] { PrintJob(*printer, {"lost"}); }, &message), kErrorDeviceNotReady)
        << setting;
    // substr(5) drops "pipe:", and the first word left is the command name, for example "false",
    // which the message must contain.
    EXPECT_NE(message.find(SplitAtBlanks(std::string(setting).substr(5))[0]), std::string::npos) << message;
  }
}

TEST_F(PrinterDestinationTest, SettingsThatNameNoDestinationAreRefused) {
  // Schemes are matched in lower case, so "FILE:x" is refused, and a command made of blanks alone
  // counts as none.
  for (const char* setting : {"lpr:office", "PRINTER.TXT", "FILE:x", "file:", "pipe:", "pipe: \t "}) {
    std::string message;
    EXPECT_EQ(FailureNumber([&] { PrinterFromSetting(setting); }, &message), kErrorDeviceNotReady)
        << setting;
    EXPECT_NE(message.find("MXV_PRINTER"), std::string::npos) << message;
  }
  // Behind preview+ the message names the setting as it was typed, not only what follows.
  struct Refusal { const char* setting; const char* message; };
  for (const Refusal r :
       {Refusal{"preview+lpt1", "MXV_PRINTER \"preview+lpt1\" is not a print destination"},
        Refusal{"preview+file:", "MXV_PRINTER \"preview+file:\" names no file"},
        Refusal{"preview+", "MXV_PRINTER \"preview+\" names no destination"}}) {
    std::string message;
    EXPECT_EQ(FailureNumber([&] { PrinterFromSetting(r.setting); }, &message),
              kErrorDeviceNotReady);
    EXPECT_TRUE(message.starts_with(r.message)) << message;
  }
}

TEST_F(PrinterDestinationTest, PrintCodeUtf8WritesTheCodePagesGlyphsToFilesAndCommands) {
  // The literals are split after \xE1 and \xA4 because a hex escape takes in all hex digits that
  // follow, and the e or a would become part of it.
  const std::vector<std::string> job = {"\xC9\xCD\xBB M\x81ller & Fr\x8Ares", "\xC8\xCD\xBC Gro\xE1" "e Peque\xA4" "a"};
  const std::string cp437 = "\xC9\xCD\xBB M\x81ller & Fr\x8Ares\r\n\xC8\xCD\xBC Gro\xE1" "e Peque\xA4" "a\r\n";
  const std::string utf8 = "╔═╗ Müller & Frères\r\n╚═╝ Große Pequeña\r\n";
  // printed is a reference, so the strings it names must outlive the table.
  struct Case { const char* code; const std::string& printed; };
  const Case cases[] = {{nullptr, cp437}, {"cp437", cp437}, {"utf-8", utf8}, {"UTF8", utf8}};
  for (const Case& c : cases) {
    for (const std::string scheme : {"file:", "pipe:tee "}) {
      SCOPED_TRACE(scheme + (c.code ? c.code : "unset"));
      // Files are appended to, so the output of the previous case has to go first.
      fs::remove(dir_ / "coded.txt");
      setenv("MXV_PRINTER", Setting(scheme, "coded.txt").c_str(), 1);
      if (c.code) setenv("MXV_PRINT_CODE", c.code, 1); else unsetenv("MXV_PRINT_CODE");
      auto printer = PrinterFromEnvironment();
      // Both variables are cleared before printing, which shows that the coding, like the
      // destination, is fixed when the printer is made.
      unsetenv("MXV_PRINTER");
      unsetenv("MXV_PRINT_CODE");
      PrintJob(*printer, job);
      EXPECT_EQ(ReadAll(dir_ / "coded.txt"), c.printed);
    }
  }
}

TEST_F(PrinterDestinationTest, APrintCodeThatIsNotKnownIsRefused) {
  for (const char* code : {"latin1", "utf-16", "437x"}) {
    std::string message;
    EXPECT_EQ(FailureNumber([&] { PrintCodeFromSetting(code); }, &message), kErrorDeviceNotReady) << code;
    EXPECT_NE(message.find("MXV_PRINT_CODE"), std::string::npos) << message;
  }
}

TEST(SplitAtBlanks, SplitsPlainly) {
  // Quotes are ordinary characters here: 'my printer' becomes two words, each keeping its own
  // quote mark.
  struct Case { const char* text; std::vector<std::string> words; };
  const Case cases[] = {
      {"lp -d office", {"lp", "-d", "office"}},
      {"  lp\t\t-d  office  ", {"lp", "-d", "office"}},
      {"lpr 'my printer'", {"lpr", "'my", "printer'"}},
      {"", {}},
      {" \t ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitAtBlanks(c.text), c.words) << c.text;
}

}  // namespace
}  // namespace mxv
