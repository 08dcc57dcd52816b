/*
 * Guards and path helpers for commands that work on a data folder. The two guards print their own
 * reason and return false, so a caller only has to stop; the settings reader prints nothing and
 * leaves the message to its caller.
 */
#include "data_folder.h"

#include <filesystem>
#include <iostream>

#include "shell/settings_file_io.h"
#include "store/record_database.h"

namespace mxv {

bool LockDataFolder(const std::string& dir, FolderLock& lock) {
  if (!std::filesystem::is_directory(dir)) {
    std::cerr << "mxvfile: " << dir << ": no such folder\n";
    return false;
  }
  if (lock.Acquire(PathInFolder(dir, "MXVAR.LCK"))) return true;
  std::cerr << "mxvfile: " << dir
            << ": the program is running on this folder; nothing was done (leave it first)\n";
  return false;
}

bool BooksInTheFolder() {
  if (!RecordDatabaseInUse()) return true;
  std::cerr << "mxvfile: the books are on the database server that " << kDatabaseSetting
            << " names, not in the folder: back them up and restore them by the server's own "
               "means (such as pg_dump and pg_restore); nothing was done\n";
  return false;
}

std::string PathInFolder(const std::string& dir, const std::string& name) {
  return (std::filesystem::path(dir) / name).string();
}

bool ReadSettingsFileOfFolder(const std::string& dir, const std::string& name,
                              std::optional<std::string>& contents) {
  const std::string path = PathInFolder(dir, name);
  contents = ReadWholeFile(path);
  // Empty contents can mean missing or unreadable, and only a name that is not there counts as
  // success. The link itself is looked at, so a dangling one gives false.
  std::error_code error;
  return contents || std::filesystem::symlink_status(path, error).type() ==
                         std::filesystem::file_type::not_found;
}

}  // namespace mxv
