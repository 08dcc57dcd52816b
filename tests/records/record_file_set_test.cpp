// Which of a folder's record files are there, and making them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "record_folder.h"
#include "records/record_file_set.h"

namespace mxv {
namespace {

namespace fs = std::filesystem;

TEST(RecordFileSet, ANewFolderHasNoneAfterCreatingAllAndWithOneGoneSome) {
  test::RecordFolder folder{test::RecordFolder::Start::kEmpty};
  EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kNone);
  std::vector<std::string> made;
  ASSERT_TRUE(CreateRecordFiles(".", made));
  EXPECT_EQ(made, (std::vector<std::string>{"./MXVARACT.DAT", "./MXVARTRN.DAT", "./MXVARPRD.DAT"}));
  EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kAll);
  EXPECT_TRUE(test::OpenThreeFiles());
  for (const char* gone : {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT"}) {
    SCOPED_TRACE(gone);
    fs::rename(gone, "aside");
    EXPECT_EQ(FindRecordFiles("."), RecordFilesPresent::kSome);
    EXPECT_EQ(RecordFilesIn(".").size(), 2u);
    fs::rename("aside", gone);
  }
}

TEST(RecordFileSet, CreatingStopsAtAFileThatIsThereAndLeavesItAlone) {
  test::RecordFolder folder{test::RecordFolder::Start::kEmpty};
  std::ofstream("MXVARTRN.DAT") << "keep me";
  std::vector<std::string> made;
  EXPECT_FALSE(CreateRecordFiles(".", made));
  EXPECT_EQ(made, std::vector<std::string>{"./MXVARACT.DAT"});
  EXPECT_EQ(fs::file_size("MXVARTRN.DAT"), 7u);
  EXPECT_EQ(RecordFilesIn("."), (std::vector<std::string>{"MXVARACT.DAT", "MXVARTRN.DAT"}));
}

}  // namespace
}  // namespace mxv
