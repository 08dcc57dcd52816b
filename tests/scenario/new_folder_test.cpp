// A folder with none of the record files is offered them; one with only some is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_tables.h"
#include "support/scenario.h"

namespace mxv {
namespace {

using test::DataFolder;
using test::RunProgram;
using test::ScreenRow;

const char kQuestion[] = "Create new, empty record files here?  Y/N";
const std::vector<std::string> kRecordFiles = {"MXVARACT.DAT", "MXVARPRD.DAT", "MXVARTRN.DAT"};

TEST(NewFolder, YesMakesTheRecordFilesAndTheProgramGoesOnToTheMainMenu) {
  DataFolder folder(DataFolder::Start::kEmpty);
  folder.Write("MXVARCNM.DAT", "\"ACME\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  auto run = RunProgram(folder, "{Enter}y{Enter}{Esc}");
  ASSERT_EQ(run.exit_status, 0) << run.error_output;
  const std::string& question = run.screens.at(1);
  EXPECT_NE(ScreenRow(question, 14).find(kQuestion), std::string::npos) << question;
  EXPECT_NE(ScreenRow(question, 12).find(folder.path().substr(folder.path().size() - 20)),
            std::string::npos)
      << "the folder is named: " << question;
  EXPECT_TRUE(test::AnyScreenContains(run, "[ MAIN MENU ]")) << run.FinalScreen();
  for (const std::string& name : kRecordFiles)
    EXPECT_EQ(test::DumpRecordFile(folder, name).substr(0, 11), "account_no,") << name;
}

TEST(NewFolder, AnyOtherAnswerEndsAsAMissingFileAndLeavesTheFolderEmpty) {
  for (const char* answer : {"{Enter}", "N{Enter}", "{Esc}", "x{Enter}"}) {
    SCOPED_TRACE(answer);
    DataFolder folder(DataFolder::Start::kEmpty);
    auto run = RunProgram(folder, std::string("{Enter}") + answer + "{Esc}");
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(ScreenRow(run.FinalScreen(), 1).substr(0, 28), "MXVARACT.DAT FILE NOT FOUND!");
    EXPECT_NE(run.error_output.find("MXVARACT.DAT FILE NOT FOUND!"), std::string::npos);
    // Not even the settings files: the folder is as the user left it (the folder's lock aside).
    std::vector<std::string> names = folder.Names();
    std::erase(names, "MXVAR.LCK");
    EXPECT_EQ(names, std::vector<std::string>{});
  }
}

TEST(NewFolder, AFolderWithSomeRecordFilesIsNotOfferedAnyAndGetsNone) {
  for (const std::string& kept : kRecordFiles) {
    SCOPED_TRACE(kept);
    DataFolder folder;
    folder.Write("MXVARCNM.DAT", "\"ACME\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    // The history aside, which the program makes for a folder of the earlier version.
    test::DropFromStore(folder, "MXVARHST.DAT");
    for (const std::string& name : kRecordFiles)
      if (name != kept) test::DropFromStore(folder, name);
    auto run = RunProgram(folder, "{Enter}Y{Enter}{Esc}");
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_FALSE(test::AnyScreenContains(run, kQuestion));
    EXPECT_NE(ScreenRow(run.FinalScreen(), 1).find("FILE NOT FOUND!"), std::string::npos);
    EXPECT_EQ(test::NamesInStore(folder), std::vector<std::string>{kept});
  }
}

}  // namespace
}  // namespace mxv
