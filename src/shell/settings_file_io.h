#pragma once
// Whole-file reads and atomic replacement for the small settings files of the current folder.
#include <optional>
#include <string>
#include <string_view>

namespace mxv {

// The whole contents of a file; nullopt when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name);

// Replaces the file with contents so that a crash leaves the old file or the new one, never a
// part: writes NAME.tmp, flushes it to disk and renames it over NAME. Failures raise IoFailure.
void ReplaceFileAtomically(const std::string& name, std::string_view contents);

// A settings file's contents where the program keeps it: the file in the current folder, or its
// copy in the database when the record files are on a database server (shared by every program).
std::optional<std::string> ReadSettingsFile(const std::string& name);
// Replaces a settings file where the program keeps it (the file atomically, as above).
void ReplaceSettingsFile(const std::string& name, std::string_view contents);

}  // namespace mxv
