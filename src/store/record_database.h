#pragma once
// Which engine keeps the record files: the SQLite store of the data folder (the default), or
// the tables of a PostgreSQL database shared by every program pointed at it.
#include <string>

namespace mxv {

// The setting that names the database: a libpq connection string (keywords or a URI).
inline constexpr const char* kDatabaseSetting = "MXV_DATABASE";

// Chooses the database for every later open (empty: the data folder's own store). Everything
// open is closed first.
void UseRecordDatabase(const std::string& connection);
// Chooses from the MXV_DATABASE setting of the environment.
void UseRecordDatabaseOfEnvironment();
// True when the record files are on a database server.
bool RecordDatabaseInUse();

}  // namespace mxv
