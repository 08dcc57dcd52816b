/*
 * Backs up a data folder on command: checks the arguments, refuses when the books are not in the
 * folder, takes the folder's lock and only then opens the store and copies it. An empty path
 * stands for failure all the way up and becomes exit status 1.
 */
#include <iostream>

#include "commands.h"
#include "data_folder.h"
#include "records/record_layout.h"
#include "shell/folder_backup.h"
#include "tool_record_file.h"

namespace mxv {

const char* const kBackupHelp =
    "usage: mxvfile backup DIR\n"
    "Makes a backup of the data folder DIR in DIR/backups/manual-YYYY-MM-DD-HHMMSS: a\n"
    "consistent copy of the record store MXVAR.DB and the two settings files, synced to the\n"
    "disk. Refused while the program runs on the folder, and with MXV_DATABASE set (the books\n"
    "are then on the server, which backs them up by its own means).\n";

std::string BackUpDataFolder(const std::string& dir, const std::string& kind) {
  ToolRecordFile file;
  // One record file is opened for its position block, through which BackUpFolder is given the open
  // store.
  if (!OpenToolRecordFile(PathInFolder(dir, AccountLayout().file_name), file)) return "";
  return BackUpFolder(dir, kind, file.position_block);
}

int RunBackup(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << kBackupHelp;
    return kUsageError;
  }
  if (!BooksInTheFolder()) return 1;
  FolderLock lock;
  if (!LockDataFolder(args[0], lock)) return 1;
  const std::string made = BackUpDataFolder(args[0], "manual");
  if (made.empty()) return 1;
  std::cout << "backed up " << args[0] << " to " << made << "\n";
  return 0;
}

}  // namespace mxv
