#pragma once
// The record engine on a PostgreSQL server, reached through libpq: each record file is a table
// of one database (or of the schema the connection string's search_path names), shared by every
// program pointed at it. The same operations as the SQLite engine, with the same contracts (see
// record_engine.h); record_engine.cpp hands them here when a database is chosen.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/postgres_schema.h"
#include "store/record_engine.h"

namespace mxv::postgres_engine {

// Chooses the server: a libpq connection string; empty chooses none. Only while nothing is open.
void UseDatabase(const std::string& connection);
// The connection string chosen; empty when none.
const std::string& ChosenDatabase();

// The settings kept in the database under name (the text of a settings file); nullopt when it
// holds none. Failures of the server raise IoFailure.
std::optional<std::string> ReadSetting(const std::string& name);
// Replaces the setting at once, for every program.
void WriteSetting(const std::string& name, std::string_view contents);
// Changes the setting: change gets its contents as they stand (nullopt when there are none) and
// gives the new ones; no other program's change of the setting comes between the read and the
// write. The change counts change reads or raises are part of the same transaction.
void ChangeSetting(const std::string& name,
                   const std::function<std::string(const std::optional<std::string>&)>& change);
// How many times the count under name has been raised (0 when never). Failures raise IoFailure.
std::int64_t ReadChangeCount(const std::string& name);
// Raises the count under name by one, at once or with the change or batch that runs.
void RaiseChangeCount(const std::string& name);
// Makes the settings tables that books made before them lack (the change counts); one program
// at a time. Failures raise IoFailure.
void CreateMissingSettingTables();

// One record file to copy into the database: its name, kind and records in file order.
struct RecordFileCopy {
  std::string name;
  RecordFileKind kind;
  std::vector<std::string> records;
  std::vector<ViewColumn> view;  // the columns of its read-only view
};
// One settings file to copy: its name and text.
struct SettingCopy {
  std::string name;
  std::string contents;
};
// Makes the read-only view of the record file file_name, one typed column per field named,
// unless the database has it already; one program at a time. Failures raise IoFailure.
void CreateRecordView(const std::string& file_name, const std::vector<ViewColumn>& columns);
// Makes the record files, with their records and views, and the settings in one transaction, with
// nothing else open. Returns the names of the files the database holds already, having then
// changed nothing; failures of the server raise IoFailure, the transaction rolled back.
std::vector<std::string> CopyIntoDatabase(const std::vector<RecordFileCopy>& files,
                                          const std::vector<SettingCopy>& settings);

bool CreateRecordFile(const std::string& path, const RecordFileKind& kind);
bool RecordFileExists(const std::string& path);
OpenedRecordFile OpenRecordFile(const std::string& path);
bool CloseRecordFile(RecordFileHandle handle);
const RecordFileKind* RecordFileKindOf(RecordFileHandle handle);
void StopRecordEngine();
RecordOutcome ReadRecordAfter(RecordFileHandle handle, const RecordPlace& after,
                              std::string& record, RecordPlace& place);
RecordOutcome InsertRecord(RecordFileHandle handle, std::string_view record, RecordPlace& place);
RecordOutcome UpdateRecord(RecordFileHandle handle, RecordPlace& place, std::string_view record);
RecordOutcome DeleteRecord(RecordFileHandle handle, const RecordPlace& place);
BatchStart BeginRecordBatch();
bool EndRecordBatch();
bool AbortRecordBatch();

}  // namespace mxv::postgres_engine
