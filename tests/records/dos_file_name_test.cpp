/*
 * Checks by table that DosFileName shortens the last path component to eight characters plus a
 * three-character extension, leaving folder names uncut.
 */
#include "records/dos_file_name.h"

#include <gtest/gtest.h>

namespace mxv {
namespace {

TEST(DosFileNameTest, NamesAreCutToEightPlusThree) {
  // The length 17 counts 12 name characters, the NUL and "junk"; without it the string would end
  // at the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"MXVARACT.DAT0", "MXVARACT.DAT"},
      {"MXVARACT.DAT", "MXVARACT.DAT"},
      {"LONGFILENAME.DATA", "LONGFILE.DAT"},
      {"README", "README"},
      {"NINECHARS", "NINECHAR"},
      {"A.B.C", "A.B"},
      {"MXVARTRN.DAT rest", "MXVARTRN.DAT"},
      {std::string("MXVARPRD.DAT\0junk", 17), "MXVARPRD.DAT"},
      {"data/MXVARACT.DAT0", "data/MXVARACT.DAT"},
      {"dir.d\\LONGFILENAME.DATX", "dir.d/LONGFILE.DAT"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(DosFileName(name), file) << name;
}

}  // namespace
}  // namespace mxv
