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
    char name[] = "/tmp/mxv-printer-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }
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
  PrintJob(*PrinterFromSetting(Setting("file:", "out.txt").c_str()), {"next run"});
  EXPECT_EQ(ReadAll(dir_ / "out.txt"), "earlier\r\n  \xC9\xCD\xBB page 1\r\n\r\nsecond job\r\nnext run\r\n");
}

TEST_F(PrinterDestinationTest, NoSettingMeansPrinterTxtInTheCurrentFolder) {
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
  unsetenv("MXV_PRINTER");
  PrintJob(*printer, {"x"});
  EXPECT_EQ(ReadAll(dir_ / "chosen.txt"), "x\r\n");
}

TEST_F(PrinterDestinationTest, AFileThatCannotBeOpenedIsDeviceNotReady) {
  for (const std::string& setting : {Setting("file:", "missing-folder/out.txt"), "file:" + dir_.string()}) {
    auto printer = PrinterFromSetting(setting.c_str());
    EXPECT_EQ(FailureNumber([&] { printer->BeginJob(); }), kErrorDeviceNotReady) << setting;
    EXPECT_EQ(FailureNumber([&] { printer->PrintLine("x"); }), kErrorDeviceNotReady) << setting;
  }
}

TEST_F(PrinterDestinationTest, AFullDiskIsDiskFull) {
  auto printer = PrinterFromSetting("file:/dev/full");
  printer->BeginJob();
  EXPECT_EQ(FailureNumber([&] { printer->PrintLine("x"); }), kErrorDiskFull);
}

TEST_F(PrinterDestinationTest, APipeHandsEachWholeJobToItsCommandAtTheEnd) {
  // Blanks and tabs split the words; there is no shell and no quoting.
  auto printer = PrinterFromSetting(("pipe:  tee \t-a  " + (dir_ / "piped.txt").string() + " ").c_str());
  printer->BeginJob();
  printer->PrintLine("\xC9\xCD\xBB line 1");
  printer->PrintLine("line 2");
  EXPECT_FALSE(fs::exists(dir_ / "piped.txt")) << "the command runs at the end of the job";
  printer->EndJob();
  PrintJob(*printer, {"job 2"});
  EXPECT_EQ(ReadAll(dir_ / "piped.txt"), "\xC9\xCD\xBB line 1\r\nline 2\r\njob 2\r\n");
}

TEST_F(PrinterDestinationTest, APipeTakesAJobLargerThanThePipeHolds) {
  auto printer = PrinterFromSetting(Setting("pipe:tee ", "big.txt").c_str());
  std::vector<std::string> lines(20000, std::string(78, '#'));
  PrintJob(*printer, lines);
  EXPECT_EQ(fs::file_size(dir_ / "big.txt"), 20000u * 80u);
}

TEST_F(PrinterDestinationTest, ThePipeCommandsOutputDoesNotReachTheScreen) {
  const fs::path captured = dir_ / "stdout.txt";
  int saved = dup(STDOUT_FILENO);
  int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  ASSERT_GE(file, 0);
  dup2(file, STDOUT_FILENO);
  close(file);
  int failure = FailureNumber([] { PrintJob(*PrinterFromSetting("pipe:cat"), {"on paper only"}); });
  dup2(saved, STDOUT_FILENO);
  close(saved);
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(ReadAll(captured), "");
}

TEST_F(PrinterDestinationTest, ACommandThatTakesNothingAndSucceedsIsNoFailure) {
  // It closes its input unread: the program must not die of SIGPIPE.
  std::vector<std::string> lines(20000, std::string(78, '#'));
  EXPECT_EQ(FailureNumber([&] { PrintJob(*PrinterFromSetting("pipe:true"), lines); }), 0);
}

TEST_F(PrinterDestinationTest, ACommandThatFailsOrCannotStartIsDeviceNotReady) {
  for (const char* setting : {"pipe:false", "pipe:cat /no/such/file", "pipe:mxv-no-such-command -x"}) {
    auto printer = PrinterFromSetting(setting);
    std::string message;
    EXPECT_EQ(FailureNumber([&] { PrintJob(*printer, {"lost"}); }, &message), kErrorDeviceNotReady)
        << setting;
    EXPECT_NE(message.find(SplitAtBlanks(std::string(setting).substr(5))[0]), std::string::npos) << message;
  }
}

TEST_F(PrinterDestinationTest, SettingsThatNameNoDestinationAreRefused) {
  for (const char* setting : {"lpr:office", "PRINTER.TXT", "FILE:x", "file:", "pipe:", "pipe: \t "}) {
    std::string message;
    EXPECT_EQ(FailureNumber([&] { PrinterFromSetting(setting); }, &message), kErrorDeviceNotReady)
        << setting;
    EXPECT_NE(message.find("MXV_PRINTER"), std::string::npos) << message;
  }
}

TEST(SplitAtBlanks, SplitsPlainly) {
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
