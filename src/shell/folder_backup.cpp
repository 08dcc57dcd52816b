#include "shell/folder_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/file_descriptor.h"
#include "platform/io_failure.h"
#include "platform/write_all.h"
#include "records/record_manager.h"
#include "shell/settings_file_io.h"
#include "shell/settings_files.h"
#include "store/record_file_format.h"

namespace mxv {

namespace fs = std::filesystem;

namespace {

void SyncPath(const std::string& path, int flags) {
  FileDescriptor fd(open(path.c_str(), flags | O_CLOEXEC));
  if (!fd.IsOpen()) RaiseErrno(errno, "opening " + path);
  // A folder that cannot be synced on its file system is taken as it is.
  if (fsync(fd.Get()) != 0 && !(errno == EINVAL && (flags & O_DIRECTORY)))
    RaiseErrno(errno, "syncing " + path);
}

void SyncFolderAt(const std::string& path) { SyncPath(path, O_RDONLY | O_DIRECTORY); }

void WriteSyncedFile(const std::string& path, std::string_view contents) {
  FileDescriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.IsOpen()) RaiseErrno(errno, "creating " + path);
  if (int err = WriteAll(fd.Get(), contents)) RaiseErrno(err, "writing " + path);
  if (fsync(fd.Get()) != 0) RaiseErrno(errno, "syncing " + path);
  if (int err = fd.Close()) RaiseErrno(err, "closing " + path);
}

// The name of a new backup, backups/KIND-YYYY-MM-DD-HHMMSS, after every backup of that second
// ("-02", "-03" and on), so that names keep the order the backups were made in; the backups
// folder is made when missing.
std::string NewBackupName(const std::string& folder, const std::string& kind) {
  const std::string backups = (fs::path(folder) / kBackupsFolderName).string();
  if (mkdir(backups.c_str(), 0777) != 0 && errno != EEXIST) RaiseErrno(errno, "making " + backups);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string base = kind + "-" + stamp;
  int last = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(backups, error)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(".")) name.erase(0, 1);
    if (name == base) last = std::max(last, 1);
    if (name.size() > base.size() + 1 && name.starts_with(base + "-"))
      last = std::max(last, std::atoi(name.c_str() + base.size() + 1));
  }
  if (last == 0) return backups + "/" + base;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%02d", last + 1);
  return backups + "/" + base + suffix;
}

}  // namespace

std::vector<std::string> BackedUpFileNames() {
  return {kRecordStoreName, kCompanyFileName, kStatusFileName};
}

std::string BackUpFolder(const std::string& folder, const std::string& kind,
                         const std::string& position_block) {
  const std::string path = NewBackupName(folder, kind);
  // Made under a hidden name and renamed when whole, so that a crash part-way leaves no backup
  // that looks complete.
  const fs::path name = fs::path(path).filename();
  const std::string making = (fs::path(path).parent_path() / ("." + name.string())).string();
  try {
    if (mkdir(making.c_str(), 0777) != 0) RaiseErrno(errno, "making " + making);
    if (!position_block.empty()) {
      CopyStoreOf(position_block, making + "/" + kRecordStoreName);
    } else {
      for (const std::string suffix : {"", "-journal"}) {
        const fs::path from = fs::path(folder) / (kRecordStoreName + suffix);
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        const std::string to = making + "/" + kRecordStoreName + suffix;
        if (!fs::copy_file(from, to, error)) RaiseErrno(error.value(), "copying " + from.string());
        SyncPath(to, O_RDONLY);
      }
    }
    for (const std::string& file : {kCompanyFileName, kStatusFileName}) {
      const std::string from = (fs::path(folder) / file).string();
      std::optional<std::string> contents = ReadWholeFile(from);
      const int err = errno;
      std::error_code error;
      if (contents) {
        WriteSyncedFile(making + "/" + file, *contents);
      } else if (fs::symlink_status(from, error).type() != fs::file_type::not_found) {
        // Left out, it would read as a folder without the file, and a restore would remove it.
        RaiseErrno(err != 0 ? err : EIO, "reading " + from);
      }
    }
    if (!position_block.empty()) SyncPath(making + "/" + kRecordStoreName, O_RDONLY);
    SyncFolderAt(making);
    if (std::rename(making.c_str(), path.c_str()) != 0) RaiseErrno(errno, "renaming " + making);
    SyncFolderAt((fs::path(folder) / kBackupsFolderName).string());
    SyncFolderAt(folder);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(making, ignored);
    throw;
  }
  return path;
}

std::vector<std::string> BackupsOfKind(const std::string& folder, const std::string& kind) {
  std::vector<std::string> found;
  std::error_code error;
  const std::string prefix = kind + "-";
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(folder) / kBackupsFolderName, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && entry.is_directory(error)) found.push_back(entry.path().string());
  }
  // The stamp sorts by time, and a "-02" of the same second after the first.
  std::ranges::sort(found);
  return found;
}

void PruneBackups(const std::string& folder, const std::string& kind, int keep) {
  // Copies a crash cut short, under their hidden names.
  std::error_code listing_error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(folder) / kBackupsFolderName, listing_error))
    if (entry.path().filename().string().starts_with("." + kind + "-")) {
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
    }
  if (keep <= 0) return;
  std::vector<std::string> backups = BackupsOfKind(folder, kind);
  if (backups.size() <= static_cast<std::size_t>(keep)) return;
  for (std::size_t i = 0; i + keep < backups.size(); ++i) {
    std::error_code error;
    fs::remove_all(backups[i], error);
    if (error) RaiseErrno(error.value(), "removing the old backup " + backups[i]);
  }
}

int KeptCloseBackups() {
  const char* setting = std::getenv("MXV_KEEP_BACKUPS");
  if (setting == nullptr || *setting == '\0') return kDefaultKeptBackups;
  int keep = 0;
  const char* end = setting + std::strlen(setting);
  auto [stop, error] = std::from_chars(setting, end, keep);
  // A wrong word would otherwise keep 24 and remove backups the clerk meant to keep.
  if (error != std::errc() || stop != end || keep < 0)
    throw IoFailure(kErrorOther,
                    std::string("MXV_KEEP_BACKUPS \"") + setting +
                        "\" is not a number of backups (use a whole number; 0 keeps all)");
  return keep;
}

}  // namespace mxv
