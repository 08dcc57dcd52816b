#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "commands.h"
#include "data_folder.h"
#include "platform/file_descriptor.h"
#include "platform/io_failure.h"
#include "records/record_file_set.h"
#include "records/record_layout.h"
#include "records/record_manager.h"
#include "shell/folder_backup.h"
#include "store/record_file_format.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kRestoreHelp =
    "usage: mxvfile restore BACKUP [DIR]\n"
    "Puts the files of the backup folder BACKUP (one of DIR/backups/...) back into the data\n"
    "folder DIR (the current directory when not given), after first backing up what DIR holds\n"
    "now into DIR/backups/before-restore-YYYY-MM-DD-HHMMSS, so that a restore can be undone\n"
    "(a damaged store that no longer opens is kept there byte for byte as it lies).\n"
    "Refused while the program runs on the folder, when BACKUP holds no sound store, and with\n"
    "MXV_DATABASE set (the books are then on the server).\n";

namespace {

// Whether the backup's store opens and passes the engine's checks; the reason on standard error.
bool SoundBackup(const std::string& backup) {
  ToolRecordFile file;
  if (!OpenToolRecordFile(PathInFolder(backup, AccountLayout().file_name), file)) return false;
  const std::vector<std::string> faults = FaultsOfFile(file.position_block);
  for (const std::string& fault : faults) std::cerr << "mxvfile: " << backup << ": " << fault << "\n";
  return faults.empty();
}

void Sync(const std::string& path, int flags) {
  FileDescriptor fd(open(path.c_str(), flags | O_CLOEXEC));
  if (!fd.IsOpen() || (fsync(fd.Get()) != 0 && errno != EINVAL)) RaiseErrno(errno, "syncing " + path);
}

// A synced copy of from at to + ".restore", to be put in place by PutInPlace; raises IoFailure,
// the copy removed, when it cannot be made.
std::string CopyBeside(const std::string& from, const std::string& to) {
  const std::string temp = to + ".restore";
  std::error_code error;
  std::filesystem::copy_file(from, temp, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) {
    try {
      Sync(temp, O_RDONLY);
    } catch (...) {
      unlink(temp.c_str());
      throw;
    }
  } else {
    unlink(temp.c_str());
    RaiseErrno(error.value(), "copying " + from + " to " + temp);
  }
  return temp;
}

// Puts the copy temp in the place of to; a journal left beside a store would be played into
// the copy, so it goes first.
void PutInPlace(const std::string& temp, const std::string& to) {
  if (unlink((to + "-journal").c_str()) != 0 && errno != ENOENT)
    RaiseErrno(errno, "removing " + to + "-journal");
  if (std::rename(temp.c_str(), to.c_str()) != 0) RaiseErrno(errno, "replacing " + to);
}

// Backs up what the folder dir holds into backups/before-restore-..., so that the restore can be
// undone: through its store when that opens (a folder of an older version is moved into one
// first), else the store's bytes as they lie, since a damaged store is what a restore is most
// often for. "" when nothing can be kept: the store is in use, or beside older record files.
std::string KeepWhatTheFolderHolds(const std::string& dir) {
  {
    ToolRecordFile file;
    if (OpenToolRecordFile(PathInFolder(dir, AccountLayout().file_name), file))
      return BackUpFolder(dir, "before-restore", file.position_block);
    if (file.open_status == kStatusFileLocked || file.open_status == kStatusTwoLayouts ||
        !std::filesystem::exists(PathInFolder(dir, kRecordStoreName)))
      return "";
  }
  std::cerr << "mxvfile: " << dir << ": its store does not open; it is kept as it lies\n";
  return BackUpFolder(dir, "before-restore", "");
}

}  // namespace

int RunRestore(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    std::cerr << kRestoreHelp;
    return kUsageError;
  }
  const std::string& backup = args[0];
  const std::string dir = args.size() > 1 ? args[1] : ".";
  if (!BooksInTheFolder()) return 1;
  FolderLock lock;
  if (!LockDataFolder(dir, lock)) return 1;
  if (!std::filesystem::is_regular_file(PathInFolder(backup, kRecordStoreName))) {
    std::cerr << "mxvfile: " << backup << ": no backup here (no " << kRecordStoreName
              << "); nothing was restored\n";
    return 1;
  }
  if (!SoundBackup(backup)) {
    std::cerr << "mxvfile: nothing was restored\n";
    return 1;
  }
  // A folder of an older version holds no store yet, but books all the same.
  if (std::filesystem::exists(PathInFolder(dir, kRecordStoreName)) ||
      FindRecordFiles(dir) != RecordFilesPresent::kNone) {
    const std::string before = KeepWhatTheFolderHolds(dir);
    if (before.empty()) {
      std::cerr << "mxvfile: the folder's files could not be backed up; nothing was restored\n";
      return 1;
    }
    std::cout << "backed up " << dir << " to " << before << "\n";
  }
  // Every file is copied beside its place before any is put there: a backup file that cannot be
  // copied (a settings file that is a folder, a full disk) once left the store restored and the
  // settings as they were.
  std::vector<std::pair<std::string, std::string>> copies;  // the copy and its place
  try {
    for (const std::string& name : BackedUpFileNames()) {
      const std::string from = PathInFolder(backup, name);
      const std::string to = PathInFolder(dir, name);
      copies.emplace_back(std::filesystem::exists(from) ? CopyBeside(from, to) : "", to);
    }
  } catch (...) {
    for (const auto& [temp, to] : copies)
      if (!temp.empty()) unlink(temp.c_str());
    std::cerr << "mxvfile: nothing was restored\n";
    throw;
  }
  for (const auto& [temp, to] : copies) {
    if (!temp.empty())
      PutInPlace(temp, to);
    else if (unlink(to.c_str()) != 0 && errno != ENOENT)
      RaiseErrno(errno, "removing " + to);
  }
  Sync(dir, O_RDONLY | O_DIRECTORY);
  std::cout << "restored " << dir << " from " << backup << "\n";
  return 0;
}

}  // namespace mxv
