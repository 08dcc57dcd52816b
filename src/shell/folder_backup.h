#pragma once
// Backups of a data folder: a consistent copy of its record store and its two settings files in
// a folder of their own under FOLDER/backups/.
#include <string>
#include <vector>

namespace mxv {

inline constexpr const char* kBackupsFolderName = "backups";
// How many close backups are kept when MXV_KEEP_BACKUPS does not say.
inline constexpr int kDefaultKeptBackups = 24;

// Makes FOLDER/backups/KIND-YYYY-MM-DD-HHMMSS (local time; "-02", "-03", ... after the backups
// of that second) holding a copy of the store, taken through the open record file of
// position_block, and the settings files the folder has, each file and folder synced; returns
// its path. With no position_block (a store that does not open) the store and its journal are
// copied byte for byte as they lie. It is made under the hidden name .KIND-... and renamed when
// whole. A copy that cannot be made raises IoFailure, the half-made backup removed.
std::string BackUpFolder(const std::string& folder, const std::string& kind,
                         const std::string& position_block);

// The backups of kind in the folder, oldest first.
std::vector<std::string> BackupsOfKind(const std::string& folder, const std::string& kind);
// Removes the oldest backups of kind beyond the newest keep (0 keeps all), and the hidden
// copies of kind that a crash cut short.
void PruneBackups(const std::string& folder, const std::string& kind, int keep);
// The number of close backups to keep: MXV_KEEP_BACKUPS, a whole number >= 0, or 24 when it is
// unset or empty; any other value raises IoFailure naming it (checked at start-up).
int KeptCloseBackups();

// The files a backup holds, by name: the store, then the settings files.
std::vector<std::string> BackedUpFileNames();

}  // namespace mxv
