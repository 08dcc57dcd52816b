/*
 * Forwards each record store call to either the SQLite engine or the PostgreSQL engine, testing
 * the chosen connection string again at every call. The choice therefore has to be settled before
 * files are opened: a handle belongs to the engine that issued it, and a later switch would send
 * it to the other one. Most operations pass straight through, while removing all records and
 * appending one file to another are built here, for the server, from single reads and writes.
 */
#include <cstdlib>

#include "store/postgres_engine.h"
#include "store/record_database.h"
#include "store/record_engine.h"
#include "store/sqlite_engine.h"

namespace mxv {

void UseRecordDatabase(const std::string& connection) {
  // SQLite's files are closed before the choice changes, because afterwards StopRecordEngine may
  // lead to the server and no longer reach them.
  sqlite_engine::StopRecordEngine();
  postgres_engine::UseDatabase(connection);
}

void UseRecordDatabaseOfEnvironment() {
  const char* setting = std::getenv(kDatabaseSetting);
  // getenv gives null for an unset variable, which std::string must not be built from; unset and
  // empty both select SQLite.
  UseRecordDatabase(setting != nullptr ? setting : "");
}

bool RecordDatabaseInUse() { return !postgres_engine::ChosenDatabase().empty(); }

// Each operation goes to the engine chosen.
#define MXV_ENGINE(call) (RecordDatabaseInUse() ? postgres_engine::call : sqlite_engine::call)

bool CreateRecordFile(const std::string& path, const RecordFileKind& kind) {
  return MXV_ENGINE(CreateRecordFile(path, kind));
}
bool RecordFileExists(const std::string& path) { return MXV_ENGINE(RecordFileExists(path)); }
OpenedRecordFile OpenRecordFile(const std::string& path) { return MXV_ENGINE(OpenRecordFile(path)); }
bool CloseRecordFile(RecordFileHandle handle) { return MXV_ENGINE(CloseRecordFile(handle)); }
const RecordFileKind* RecordFileKindOf(RecordFileHandle handle) {
  return MXV_ENGINE(RecordFileKindOf(handle));
}
void StopRecordEngine() { MXV_ENGINE(StopRecordEngine()); }
RecordOutcome ReadRecordAfter(RecordFileHandle handle, const RecordPlace& after,
                              std::string& record, RecordPlace& place) {
  return MXV_ENGINE(ReadRecordAfter(handle, after, record, place));
}
RecordOutcome InsertRecord(RecordFileHandle handle, std::string_view record, RecordPlace& place) {
  return MXV_ENGINE(InsertRecord(handle, record, place));
}
RecordOutcome UpdateRecord(RecordFileHandle handle, RecordPlace& place, std::string_view record) {
  return MXV_ENGINE(UpdateRecord(handle, place, record));
}
RecordOutcome DeleteRecord(RecordFileHandle handle, const RecordPlace& place) {
  return MXV_ENGINE(DeleteRecord(handle, place));
}
RecordOutcome RemoveAllRecords(RecordFileHandle handle, std::int64_t& removed) {
  if (!RecordDatabaseInUse()) return sqlite_engine::RemoveAllRecords(handle, removed);
  // On the server, one record after another through the engine's own reads and deletes.
  removed = 0;
  std::string record;
  // Key of zero bytes with sequence -1, so even a record whose key is all zeros comes after it.
  RecordPlace after = PlaceBeforeKey({}), place;
  for (;;) {
    RecordOutcome outcome = postgres_engine::ReadRecordAfter(handle, after, record, place);
    if (outcome == RecordOutcome::kNotFound) return RecordOutcome::kDone;
    if (outcome == RecordOutcome::kDone) outcome = postgres_engine::DeleteRecord(handle, place);
    // A record that is locked or changed by another program ends the loop with that outcome;
    // removed then counts those deleted before it.
    if (outcome != RecordOutcome::kDone) return outcome;
    ++removed;
    // The deleted record's place still works as a starting point, since a read looks for what
    // comes after it.
    after = place;
  }
}
BatchStart BeginRecordBatch() {
  if (RecordDatabaseInUse()) return postgres_engine::BeginRecordBatch();
  // SQLite's engine answers only true or false, so kHeldElsewhere can come from the server alone.
  return sqlite_engine::BeginRecordBatch() ? BatchStart::kStarted : BatchStart::kAlreadyRunning;
}
bool EndRecordBatch() { return MXV_ENGINE(EndRecordBatch()); }
bool AbortRecordBatch() { return MXV_ENGINE(AbortRecordBatch()); }

// On the server the records are appended one by one through the engine's own operations,
// inside the caller's batch; the outcome is the same as SQLite's single statement.
RecordOutcome AppendRecordsTo(RecordFileHandle from, RecordFileHandle to, std::string_view suffix) {
  if (!RecordDatabaseInUse()) return sqlite_engine::AppendRecordsTo(from, to, suffix);
  const RecordFileKind* from_kind = postgres_engine::RecordFileKindOf(from);
  const RecordFileKind* to_kind = postgres_engine::RecordFileKindOf(to);
  // With records of 100 bytes in from and a suffix of 8, to must hold records of 108.
  if (from_kind == nullptr || to_kind == nullptr ||
      to_kind->record_length != from_kind->record_length + static_cast<int>(suffix.size()))
    return RecordOutcome::kNotOpen;
  RecordPlace after = PlaceBeforeKey(RecordKey{});
  std::string record;
  RecordPlace place;
  while (postgres_engine::ReadRecordAfter(from, after, record, place) == RecordOutcome::kDone) {
    // Cutting to from's length puts suffix directly behind the record's data; the key, being the
    // first 12 bytes, stays the same.
    std::string appended = record.substr(0, from_kind->record_length);
    appended += suffix;
    RecordPlace inserted;
    if (RecordOutcome outcome = postgres_engine::InsertRecord(to, appended, inserted);
        outcome != RecordOutcome::kDone)
      return outcome;
    // The place includes the sequence, so the next read goes on to a further record of equal key
    // instead of skipping it.
    after = place;
  }
  return RecordOutcome::kDone;
}

// Copies and checks of the store are the embedded store's; a database server keeps its own
// backups and checks its own pages.
bool CopyRecordStore(RecordFileHandle handle, const std::string& to_path) {
  return !RecordDatabaseInUse() && sqlite_engine::CopyRecordStore(handle, to_path);
}
std::vector<std::string> RecordStoreFaults(RecordFileHandle handle) {
  // With a server, an empty list means nothing was checked here.
  if (RecordDatabaseInUse()) return {};
  return sqlite_engine::RecordStoreFaults(handle);
}

#undef MXV_ENGINE

}  // namespace mxv
