#include "app/installed_files.h"

#include <filesystem>
#include <system_error>

namespace mxv {

std::string InstalledScreenFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  // Installed, they lie under share/ beside bin/; a program run from its build folder has the
  // screen files the build made in screens/ beside it.
  for (const fs::path& folder : {(program.parent_path() / MXV_SCREENS_FROM_BIN).lexically_normal(),
                                 program.parent_path() / "screens"})
    if (fs::is_directory(folder, error)) return folder.string();
  return "";
}

}  // namespace mxv
