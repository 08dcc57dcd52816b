#include "app/installed_files.h"

#include <filesystem>
#include <system_error>

namespace mxv {

std::string InstalledScreenFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  const fs::path folder = (program.parent_path() / MXV_SCREENS_FROM_BIN).lexically_normal();
  return fs::is_directory(folder, error) ? folder.string() : "";
}

}  // namespace mxv
