// Two months of business through the whole program, each posted and closed: the history keeps
// both months' records with their close dates, on either record engine; in the folder's own
// store each close left a backup, and restoring the first backup brings the folder back as it
// was before the first close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "posting_folder.h"
#include "support/scenario.h"
#include "support/test_database.h"

namespace mxv::test {
namespace {

namespace fs = std::filesystem;

// Title, charges menu, Process Charges and its total box, main menu; payments menu, Process
// Payments and its box, main menu; exit.
constexpr const char* kPostBoth = "{Enter}15 624 56";
// Title, period menu, Reset Period with its three questions, its total box, main menu, exit.
constexpr const char* kClose = "{Enter}45Y{Enter}Y{Enter}Y{Enter} 86";

const std::vector<std::string> kFiles = {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT",
                                         "MXVARHST.DAT"};

// Every record file's dump and both settings files, by name.
std::map<std::string, std::string> Snapshot(const DataFolder& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : kFiles) files[name] = DumpRecordFile(folder, name);
  for (const char* name : {"MXVARSTA.DAT", "MXVARCNM.DAT"})
    files[name] = ReadSettings(folder, name).value_or("<missing>");
  return files;
}

std::vector<fs::path> Backups(const DataFolder& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder.File("backups")))
    found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// The month's pending charges and payments, loaded as CSV.
void LoadPending(const DataFolder& folder, const std::string& day, const std::string& reference) {
  const std::string csv = folder.scratch() + "/pending.csv";
  std::ofstream(csv, std::ios::binary)
      << "account_no,name,date,reference,description,amount,type,tax_amount,other_amount,"
         "tax_code\r\n"
      << "A100,Customer A100," << day << "," << reference << ",Sale,100,C,5,0,01\r\n"
      << "B200,Customer B200," << day << "," << reference << ",Sale,40,C,0,2,01\r\n"
      << "A100,Customer A100," << day << "," << reference << ",Paid,60,P,0,0,01\r\n";
  std::string out;
  ASSERT_EQ(RunMxvfile(folder, {"load", "MXVARTRN.DAT", csv}, &out), 0) << out;
}

void RunOn(const DataFolder& folder, const std::string& keys, const std::string& date) {
  RunOptions options;
  options.keys = keys;
  options.date = date;
  RunResult run = RunProgram(folder, options);
  ASSERT_EQ(run.exit_status, 0) << run.error_output << run.FinalScreen();
}

// Closes on each record engine.
class CloseHistoryOnEngine : public ::testing::TestWithParam<Engine> {
 protected:
  EngineChoice engine{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Engines, CloseHistoryOnEngine,
                         ::testing::Values(Engine::kSqlite, Engine::kPostgres),
                         [](const auto& engine) { return EngineName(engine.param); });

TEST_P(CloseHistoryOnEngine, TwoMonthsClosedKeepTheirHistoryAndTheFirstBackupRestoresTheFolder) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("A100", 0, 0, 50), AgedAccount("B200", 0, 10, 0)}, {},
             StatusLine("Y", "Y"));
  LoadPending(folder, "01-10-27", "JAN");
  RunOn(folder, kPostBoth, "01-31-2027");
  const std::map<std::string, std::string> before_first_close = Snapshot(folder);
  RunOn(folder, kClose, "01-31-2027");

  WriteSettings(folder, "MXVARSTA.DAT", StatusLine("Y", "Y"));
  LoadPending(folder, "02-12-27", "FEB");
  RunOn(folder, kPostBoth, "02-28-2027");
  RunOn(folder, kClose, "02-28-2027");

  const FolderTotals after = ReadTotals(folder);
  EXPECT_EQ(after.periods, 0);
  EXPECT_EQ(after.history, 6);
  std::string history;
  ASSERT_EQ(RunMxvfile(folder, {"history", ".", "a100"}, &history), 0);
  EXPECT_EQ(history,
            "account_no,date,reference,other_amount,description,amount,type,tax_amount,tax_code,"
            "close_date\r\n"
            "A100,01-10-27,JAN,0,Sale,100,C,5,01,01-31-2027\r\n"
            "A100,01-10-27,JAN,0,Paid,60,P,0,01,01-31-2027\r\n"
            "A100,02-12-27,FEB,0,Sale,100,C,5,01,02-28-2027\r\n"
            "A100,02-12-27,FEB,0,Paid,60,P,0,01,02-28-2027\r\n");
  std::string all;
  ASSERT_EQ(RunMxvfile(folder, {"history", "."}, &all), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 7) << all;
  EXPECT_EQ(DumpRecordFile(folder, "MXVARHST.DAT"), all);

  // A database server keeps its own backups: the close makes none in the folder.
  if (GetParam() == Engine::kPostgres) {
    EXPECT_FALSE(folder.Exists("backups"));
    return;
  }
  const std::vector<fs::path> backups = Backups(folder);
  ASSERT_EQ(backups.size(), 2u);
  for (const fs::path& backup : backups)
    EXPECT_TRUE(backup.filename().string().starts_with("close-")) << backup;
  std::string out;
  ASSERT_EQ(RunMxvfile(folder, {"restore", backups[0].string(), "."}, &out), 0) << out;
  EXPECT_EQ(Snapshot(folder), before_first_close);
  EXPECT_EQ(RunMxvfile(folder, {"check", "."}, &out), 0) << out;
}

TEST(CloseHistory, TheOldestCloseBackupsGoBeyondTheNumberKept) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("A100", 0, 0, 50)}, {}, StatusLine("Y", "Y"));
  RunOn(folder, kClose, "01-31-2027");
  const std::vector<fs::path> first = Backups(folder);
  ASSERT_EQ(first.size(), 1u);
  struct Closes {
    const char* keep;
    int closes;
    std::size_t kept;
  };
  for (const Closes& c : {Closes{"1", 1, 1}, Closes{"0", 2, 3}}) {
    SCOPED_TRACE(std::string("MXV_KEEP_BACKUPS=") + c.keep);
    RunOptions options;
    options.keys = "{Enter}4";
    for (int i = 0; i < c.closes; ++i) options.keys += "5Y{Enter}Y{Enter}Y{Enter} ";
    options.keys += "86";
    options.env = {{"MXV_KEEP_BACKUPS", c.keep}};
    RunResult run = RunProgram(folder, options);
    ASSERT_EQ(run.exit_status, 0) << run.error_output << run.FinalScreen();
    EXPECT_EQ(Backups(folder).size(), c.kept);
  }
  // The one kept at 1 was the newest: the first backup went.
  const std::vector<fs::path> now = Backups(folder);
  EXPECT_EQ(std::count(now.begin(), now.end(), first[0]), 0);
}

// A value that is no number of backups (it once kept 24 and removed the rest) is refused at
// start, named, before any key is read: the books and the backups stay as they were.
TEST(CloseHistory, AWrongNumberOfBackupsToKeepIsRefusedAtStart) {
  DataFolder folder(DataFolder::Start::kEmpty);
  FillFolder(folder, {AgedAccount("A100", 0, 0, 50)}, {}, StatusLine("Y", "Y"));
  RunOn(folder, kClose, "01-31-2027");
  const std::vector<fs::path> before = Backups(folder);
  const std::string dump = DumpRecordFile(folder, "MXVARACT.DAT");
  folder.Write("keys.txt", kClose);
  for (const char* keep : {"all", "-1", "5x", "1.5"}) {
    SCOPED_TRACE(std::string("MXV_KEEP_BACKUPS=") + keep);
    setenv("MXV_KEEP_BACKUPS", keep, 1);
    std::string errors;
    const int status =
        RunCommand({MXV_BUILD_DIR "/mxvar_headless", "--keys", "keys.txt"}, folder.path(), nullptr,
                   &errors);
    unsetenv("MXV_KEEP_BACKUPS");
    EXPECT_NE(status, 0);
    EXPECT_NE(errors.find(std::string("MXV_KEEP_BACKUPS \"") + keep +
                          "\" is not a number of backups"),
              std::string::npos)
        << errors;
    EXPECT_EQ(DumpRecordFile(folder, "MXVARACT.DAT"), dump);
    EXPECT_EQ(Backups(folder), before);
  }
}

}  // namespace
}  // namespace mxv::test
