// Any text as a screen source (and as a palette): it compiles to a whole image or is refused
// with a SourceError naming its place; nothing else escapes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "screens/screen_source.h"

#ifndef MXV_SOURCE_DIR
#error "MXV_SOURCE_DIR names the source tree, for the screens' palette"
#endif

namespace {

std::string scratch;
mxv::Palette palette;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch = (std::filesystem::temp_directory_path() /
             ("mxv-screen-source-fuzz-" + std::to_string(getpid()) + ".screen"))
                .string();
  palette = mxv::ReadPalette(std::string(MXV_SOURCE_DIR) + "/screens/palette.txt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    if (mxv::CompileImage(scratch, palette).size() != mxv::kScreenImageBytes) std::abort();
  } catch (const mxv::SourceError&) {
  }
  try {
    mxv::ReadPalette(scratch);
  } catch (const mxv::SourceError&) {
  }
  return 0;
}
