#pragma once
// The seven screen images built into the program's companion utility.
#include <string>
#include <vector>

namespace mxv {

struct ScreenFile {
  std::string name;   // "MXVHGIN.SCR"
  std::string bytes;  // marker, header and the 4000 image bytes
};

// The seven .SCR files as the build produced them.
const std::vector<ScreenFile>& ScreenFiles();

}  // namespace mxv
