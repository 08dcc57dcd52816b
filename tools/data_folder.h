#pragma once
// What the folder commands of mxvfile share: the folder's lock, held for the whole command so
// that the program cannot start on the folder meanwhile, and the paths of its files.
#include <optional>
#include <string>

#include "platform/folder_lock.h"

namespace mxv {

// Takes the lock of the data folder dir; false, with the reason on standard error and nothing
// touched, while a program holds it.
bool LockDataFolder(const std::string& dir, FolderLock& lock);

// False, with the reason on standard error, when the record files are on a database server: a
// folder's backup would hold none of the books, and a restore would put none of them back.
bool BooksInTheFolder();

// Backs up the data folder dir as BackUpFolder does, into backups/KIND-...; returns its path, or
// "" with the reason on standard error when the store does not open.
std::string BackUpDataFolder(const std::string& dir, const std::string& kind);

// The path of the file name in the folder dir.
std::string PathInFolder(const std::string& dir, const std::string& name);

// Reads the folder's settings file name into contents (nullopt when the folder has none yet);
// false when a file is there that cannot be read (a folder under its name, no permission).
bool ReadSettingsFileOfFolder(const std::string& dir, const std::string& name,
                              std::optional<std::string>& contents);

}  // namespace mxv
