#pragma once
// How record files lie in SQLite: one store database per data folder (MXVAR.DB), holding a
// catalog of its record files and one table of records for each. Folders of the older layout
// kept each record file in a database of its own under the file's name.
#include <array>
#include <cstdint>
#include <string>

namespace mxv {

// The store's file name inside its data folder.
inline constexpr const char* kRecordStoreName = "MXVAR.DB";
// The database header's application id of a store ("MXVS") and its user version: the layout below.
inline constexpr std::int32_t kRecordStoreApplicationId = 0x4D585653;
inline constexpr int kRecordStoreFormat = 1;

// A record file of the older layout: its header's application id ("MXVR") and user version.
inline constexpr std::int32_t kRecordFileApplicationId = 0x4D585652;
inline constexpr int kRecordFileFormat = 1;
// The record files a folder of the older layout holds, moved into the store on first open.
inline constexpr std::array<const char*, 3> kOlderLayoutFileNames = {"MXVARACT.DAT", "MXVARTRN.DAT",
                                                                     "MXVARPRD.DAT"};
// The name an older-layout file is kept under once its records are in the store.
std::string MovedFileName(const std::string& name);

// The statements that make an empty store's catalog in the database attached as schema.
std::string RecordStoreSchema(const std::string& schema);
// The table of a record file: its catalog id's table name.
std::string RecordTableName(std::int64_t id);
// The statement that makes the empty table of records of the given kind in schema.
std::string RecordTableSchema(const std::string& schema, std::int64_t id, int record_length);

}  // namespace mxv
