/*
 * Moves a data folder's books into the server's database in two stages. First the record files and
 * settings are read completely into memory; then one call hands everything to the database. A
 * record file that cannot be opened or a settings file that cannot be read therefore ends the
 * command before the database is written to. The source folder's store is closed down before the
 * copy starts.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "commands.h"
#include "data_folder.h"
#include "records/record_file_set.h"
#include "records/record_layout.h"
#include "shell/settings_files.h"
#include "store/postgres_engine.h"
#include "store/record_database.h"
#include "store/sqlite_engine.h"

namespace mxv {

const char* const kCopyHelp =
    "usage: mxvfile copy-to-server [DIR]\n"
    "With MXV_DATABASE set, copies the four record files of DIR's store MXVAR.DB (the current\n"
    "directory when not given) and its settings files MXVARSTA.DAT and MXVARCNM.DAT into the\n"
    "database, all or nothing. Refused, with nothing changed, when the database holds record\n"
    "files already or one of the folder's files cannot be read. The folder is left as it was.\n";

namespace {

// The folder's record file at path, every record in file order; false, with the reason on
// standard error, when it cannot be opened or is missing (the history alone may be missing, as
// in a folder of the earlier version: it goes over empty).
bool ReadFolderFile(const std::string& path, bool needed, postgres_engine::RecordFileCopy& copy) {
  // When a file that may be missing is missing, copy keeps what the caller put in: the kind from
  // the layout and no records.
  const OpenedRecordFile opened = sqlite_engine::OpenRecordFile(path);
  if (opened.outcome == OpenOutcome::kMissing && !needed) return true;
  if (opened.outcome != OpenOutcome::kOpen) {
    const char* reason = opened.outcome == OpenOutcome::kMissing  ? "no such file"
                         : opened.outcome == OpenOutcome::kLocked ? "in use by another program"
                                                                  : "cannot be opened";
    std::cerr << "mxvfile: " << path << ": " << reason << "\n";
    return false;
  }
  // The file's own kind replaces the one taken from the layout.
  copy.kind = opened.kind;
  // Starts before the empty key, ahead of the first record. Each read then takes place as its
  // starting point and moves it on to the record just read.
  RecordPlace place = PlaceBeforeKey({});
  std::string record;
  while (sqlite_engine::ReadRecordAfter(opened.handle, place, record, place) ==
         RecordOutcome::kDone)
    copy.records.push_back(record.substr(0, opened.kind.record_length));
  sqlite_engine::CloseRecordFile(opened.handle);
  return true;
}

}  // namespace

int RunCopyToServer(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::cerr << kCopyHelp;
    return kUsageError;
  }
  if (!RecordDatabaseInUse()) {
    std::cerr << "mxvfile: copy-to-server needs MXV_DATABASE, the database to copy into\n";
    return kUsageError;
  }
  const std::filesystem::path dir = args.empty() ? "." : args[0];
  std::vector<postgres_engine::RecordFileCopy> files;
  for (const RecordLayout* layout : StoredRecordLayouts()) {
    files.push_back({layout->file_name, {layout->record_length, layout->duplicates}, {},
                     ViewColumnsOf(*layout)});
    // Layouts are matched by address. One that is stored but not listed in RecordLayouts may be
    // missing from the folder.
    const bool needed = std::ranges::count(RecordLayouts(), layout) > 0;
    const bool read = ReadFolderFile((dir / layout->file_name).string(), needed, files.back());
    if (!read) {
      // The engine is stopped on this path too, as the return skips the call after the loop.
      sqlite_engine::StopRecordEngine();
      return 1;
    }
  }
  sqlite_engine::StopRecordEngine();
  std::vector<postgres_engine::SettingCopy> settings;
  for (const std::string& name : {kStatusFileName, kCompanyFileName}) {
    std::optional<std::string> contents;
    // One that is there but unreadable would be left behind, the copy reported whole.
    if (!ReadSettingsFileOfFolder(dir.string(), name, contents)) {
      std::cerr << "mxvfile: " << (dir / name).string() << ": cannot be read; nothing was copied\n";
      return 1;
    }
    // A settings file that does not exist yet is left out without an error, and so gets no
    // "copied" line either.
    if (contents) settings.push_back({name, *contents});
  }
  // Returns the names the database already holds. Any name at all means that nothing was written,
  // so the command can be run again once the cause is removed.
  const std::vector<std::string> present = postgres_engine::CopyIntoDatabase(files, settings);
  if (!present.empty()) {
    for (const std::string& name : present)
      std::cerr << "mxvfile: the database holds " << name << " already\n";
    std::cerr << "mxvfile: nothing was copied\n";
    return 1;
  }
  for (const auto& file : files)
    std::cout << "copied " << file.name << ": " << file.records.size() << " records\n";
  for (const auto& setting : settings) std::cout << "copied " << setting.name << "\n";
  return 0;
}

}  // namespace mxv
