// A screen file with any contents: it is shown or refused with its one-line message, and the
// screen is never written outside its cells.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "forms/screen_image.h"
#include "platform/headless_platform.h"

namespace {
mxv::HeadlessPlatform* headless = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("mxv-screen-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  headless = new mxv::HeadlessPlatform;
  headless->Install();
  mxv::DetectVideo();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out("FUZZ.SCR", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  mxv::LoadScreenImage("FUZZ");
  return 0;
}
