// Which of a folder's record files are there, and making them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "record_folder.h"
#include "records/record_file_set.h"
#include "store/record_engine.h"

namespace mxv {
namespace {

namespace fs = std::filesystem;

TEST(RecordFileSet, ANewFolderHasNoneAfterCreatingAllAndWithOneMissingSome) {
  {
    // The folder becomes the current directory, which is why "." and bare file names work below.
    // The inner block ends its life before the loop makes others.
    test::RecordFolder folder{test::RecordFolder::Start::kEmpty};
    EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kNone);
    std::vector<std::string> made;
    ASSERT_TRUE(CreateRecordFiles(".", made));
    EXPECT_EQ(made, (std::vector<std::string>{"./MXVARACT.DAT", "./MXVARTRN.DAT", "./MXVARPRD.DAT",
                                              "./MXVARHST.DAT"}));
    EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kAll);
    EXPECT_TRUE(test::OpenThreeFiles());
    EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kAll) << "while they are open";
  }
  for (const char* missing : {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT"}) {
    SCOPED_TRACE(missing);
    test::RecordFolder folder{test::RecordFolder::Start::kEmpty};
    // Makes two of the three files. Length 100 serves for both because only their presence is
    // tested.
    for (const char* name : {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT"})
      if (std::string(name) != missing) CreateRecordFile(name, {100, true});
    EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kSome);
    EXPECT_EQ(RecordFilesIn(".").size(), 2u);
    // The history does not stand in for one of the three.
    CreateRecordFile("MXVARHST.DAT", {110, true});
    // Three files exist by now, but one of the required three is still missing, so a plain count
    // would give the wrong answer.
    EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kSome);
  }
}

// A folder of the older layout holds its files as files of their own, which count as there.
TEST(RecordFileSet, AFolderOfTheOlderLayoutHoldsItsFilesBeforeAndAfterTheirMove) {
  test::RecordFolder folder{test::RecordFolder::Start::kMadeEarlier};
  EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kAll);
  // Opening is what moves the older files into the store, so the checks after it see the folder in
  // its new state.
  ASSERT_TRUE(test::OpenThreeFiles());
  StopRecordEngine();
  EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kAll);
  // With the set-aside copy gone, the account file can only be found in the store.
  fs::remove("MXVARACT.DAT.old");
  EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kAll) << "the store holds them now";
}

TEST(RecordFileSet, CreatingStopsAtAFileThatIsThereAndLeavesItAlone) {
  test::RecordFolder folder{test::RecordFolder::Start::kEmpty};
  // The temporary stream closes at the end of this statement, so the 7 bytes are on disk before
  // the call under test.
  std::ofstream("MXVARTRN.DAT") << "keep me";
  std::vector<std::string> made;
  EXPECT_FALSE(CreateRecordFiles(".", made));
  EXPECT_TRUE(made.empty()) << "a store is never made beside a file of the older layout";
  EXPECT_EQ(fs::file_size("MXVARTRN.DAT"), 7u);
  // The file that was there is the only one listed, so nothing was made before the refusal.
  EXPECT_EQ(RecordFilesIn("."), std::vector<std::string>{"MXVARTRN.DAT"});
  EXPECT_FALSE(fs::exists("MXVAR.DB"));
}

}  // namespace
}  // namespace mxv
