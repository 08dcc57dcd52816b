#include "store/record_engine.h"
#include "store/sqlite_engine.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/io_failure.h"
#include "store/older_layout_move.h"
#include "store/record_file_format.h"
#include "store/record_store_create.h"
#include "store/record_vfs.h"
#include "store/sqlite_access.h"

namespace mxv {

namespace {

// A folder's store on the connection, shared by every record file opened in it.
struct AttachedStore {
  std::string schema;  // "main" for the store the connection was opened on
  std::string folder;
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
  int tables = 0;  // record files of it in use
};

// One record file of a store, shared by every open of it.
struct AttachedFile {
  AttachedStore* store = nullptr;
  std::string name;  // its name in the store's catalog
  std::string path;  // as the first open named it, for messages
  std::string table;  // schema.table
  RecordFileKind kind;
  int opens = 0;
  std::int64_t next_sequence = 0;
  // Reads: from a key on, or after a record's place (a row value costs more per row, so it
  // is kept for the walks that must start after a record).
  Statement from_key, after_place;
  Statement insert, update, update_in_place, remove, remove_all;
  // The read statement that still stands on walk_place, so the read after it only steps on.
  sqlite3_stmt* walk = nullptr;
  RecordPlace walk_place;
  // Where the walk started: its statement reads this binding as it steps.
  RecordPlace walk_start;
};

enum class Batch { kNone, kRunning, kFailed };

struct Engine {
  sqlite3* db = nullptr;
  std::vector<std::unique_ptr<AttachedStore>> stores;
  std::vector<std::unique_ptr<AttachedFile>> files;
  std::unordered_map<RecordFileHandle, AttachedFile*> opens;
  RecordFileHandle last_handle = 0;
  int last_schema = 0;
  Statement begin, commit, rollback;
  Batch batch = Batch::kNone;
  int batch_error = 0;  // the error number that rolled a failed batch back
  // An open that failed on the disk rather than on the file: raised once the open is undone.
  std::optional<IoFailure> open_failure;
  // The handle last looked up: calls come in runs on one file.
  RecordFileHandle recent_handle = 0;
  AttachedFile* recent_file = nullptr;
};

Engine engine;

AttachedFile* FileOf(RecordFileHandle handle) {
  if (handle != engine.recent_handle || handle == 0) {
    auto found = engine.opens.find(handle);
    engine.recent_handle = handle;
    engine.recent_file = found == engine.opens.end() ? nullptr : found->second;
  }
  return engine.recent_file;
}

void ForgetRecentHandle() {
  engine.recent_handle = 0;
  engine.recent_file = nullptr;
}

// Bound without a copy: every statement is bound afresh before each step, and a write's is
// reset before the call returns, so SQLite never reads the bytes after their owner is gone.
void BindBlob(sqlite3_stmt* statement, int index, std::string_view bytes) {
  sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                    SQLITE_STATIC);
}

void BindKey(sqlite3_stmt* statement, int index, const RecordKey& key) {
  BindBlob(statement, index, {key.data(), key.size()});
}

// True when the row the read statement stands on is placed after place.
bool IsAfter(sqlite3_stmt* read, const RecordPlace& place) {
  const void* key = sqlite3_column_blob(read, 0);
  if (key == nullptr || sqlite3_column_bytes(read, 0) != kRecordKeyLength) return true;
  const int order = std::memcmp(key, place.key.data(), kRecordKeyLength);
  return order > 0 || (order == 0 && sqlite3_column_int64(read, 1) > place.sequence);
}

// The key of a record: its first 12 bytes (blanks when it is shorter).
RecordKey KeyOfRecord(std::string_view record) {
  RecordKey key;
  key.fill(' ');
  record.copy(key.data(), key.size());
  return key;
}

// Ends every walk in progress: a statement left standing on a row would hold an implicit
// transaction open, and a write outside a batch would then not commit when it returns.
void StopWalkOf(AttachedFile& file);
void StopWalks() {
  for (auto& file : engine.files) StopWalkOf(*file);
}

void StopWalkOf(AttachedFile& file) {
  if (file.walk == nullptr) return;
  sqlite3_reset(file.walk);
  file.walk = nullptr;
}

// Before a write at place of file (nullptr: an insert, which has none yet). Within a batch a
// walk goes on through the write when SQLite's cursor stays sound: another file's walk
// always; this file's after an update in place or a delete of the record it stands on (the
// cursor then steps to the record that followed). Anything else ends the walk, which the next
// read takes up again from its place.
void KeepWalksThroughWrite(AttachedFile& file, const RecordPlace* place) {
  if (engine.batch != Batch::kRunning) {
    StopWalks();
    return;
  }
  if (place == nullptr || !(file.walk_place == *place)) StopWalkOf(file);
}

void RollBackQuietly() {
  StopWalks();
  if (engine.db == nullptr || sqlite3_get_autocommit(engine.db)) return;
  sqlite3_step(engine.rollback.get());
  sqlite3_reset(engine.rollback.get());
}

// Ends a running batch as failed (rolled back, every later write refused) with a failure that
// is not the connection's own.
[[noreturn]] void FailBatch(IoFailure failure) {
  if (engine.batch == Batch::kRunning) {
    engine.batch = Batch::kFailed;
    engine.batch_error = failure.error_number;
  }
  RollBackQuietly();
  throw failure;
}

// Raises the connection's last failure; a running batch is rolled back and marked failed,
// so that nothing after it is written outside the batch.
[[noreturn]] void Fail(sqlite3_stmt* statement, const std::string& what) {
  int number = ErrorNumberOfConnection(engine.db);
  std::string reason = sqlite3_errmsg(engine.db);
  if (statement != nullptr) sqlite3_reset(statement);
  FailBatch(IoFailure(number, what + ": " + reason));
}

void RefuseWriteAfterFailedBatch(const AttachedFile& file) {
  if (engine.batch == Batch::kFailed)
    throw IoFailure(engine.batch_error,
                    "writing " + file.path + ": the batch was rolled back after a failure");
}

// The printable form of a filed key: its bytes, those outside ASCII as \xNN.
std::string KeyText(const RecordKey& key) {
  std::string text;
  for (unsigned char c : key) {
    if (c >= 32 && c < 127) {
      text += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      text += escaped;
    }
  }
  return text;
}

// A record whose bytes do not fit the place it is filed at (its length, or a first 12 bytes
// that are not its filed key) was changed behind the store's back: no walk can trust it.
[[noreturn]] void FailOnDamage(const AttachedFile& file, const RecordPlace& place) {
  FailBatch(IoFailure(kErrorOther, "reading " + file.path + ": a damaged record, filed under \"" +
                                       KeyText(place.key) + "\" as entry " +
                                       std::to_string(place.sequence)));
}

// The first record of the file whose bytes do not fit its place, as a walk would find it;
// nullopt when there is none.
std::optional<RecordPlace> FirstDamagedRecord(const AttachedFile& file) {
  Statement find = Prepare(engine.db, "SELECT key, sequence FROM " + file.table +
                                          " WHERE length(key) != ?1 OR length(record) != ?2 OR"
                                          " substr(record, 1, ?1) != key ORDER BY key, sequence");
  if (!find) Fail(nullptr, "reading " + file.path);
  sqlite3_bind_int(find.get(), 1, kRecordKeyLength);
  sqlite3_bind_int(find.get(), 2, file.kind.record_length);
  if (sqlite3_step(find.get()) != SQLITE_ROW) return std::nullopt;
  RecordPlace damaged;
  const auto* key = static_cast<const char*>(sqlite3_column_blob(find.get(), 0));
  const int key_length = sqlite3_column_bytes(find.get(), 0);
  if (key != nullptr) std::memcpy(damaged.key.data(), key, std::min(key_length, kRecordKeyLength));
  damaged.sequence = sqlite3_column_int64(find.get(), 1);
  return damaged;
}

// A write of a batch that finds no record where the walk stands: the batch cannot go on.
RecordOutcome MissingWithinBatch(const AttachedFile& file, const char* what) {
  if (engine.batch != Batch::kRunning) return RecordOutcome::kNotFound;
  FailBatch(IoFailure(kErrorOther, std::string(what) + " " + file.path +
                                       ": no record where the batch's walk stands"));
}

void CloseConnection() {
  ForgetRecentHandle();
  StopWalks();
  RollBackQuietly();
  engine.files.clear();
  engine.stores.clear();
  engine.opens.clear();
  engine.begin.reset();
  engine.commit.reset();
  engine.rollback.reset();
  sqlite3_close_v2(engine.db);
  engine.db = nullptr;
  engine.batch = Batch::kNone;
}

bool OpenConnection(const std::string& path) {
  engine.db = OpenRecordConnection(path, engine.open_failure);
  if (engine.db == nullptr) return false;
  engine.begin = Prepare(engine.db, "BEGIN");
  engine.commit = Prepare(engine.db, "COMMIT");
  engine.rollback = Prepare(engine.db, "ROLLBACK");
  if (!engine.begin || !engine.commit || !engine.rollback) {
    CloseConnection();
    return false;
  }
  return true;
}

// The folder and the name of a record file's path ("." when it names no folder).
std::pair<std::string, std::string> FolderAndName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Lets go of a store no record file uses. The connection's own store stays until the
// connection closes, and so does one that will not detach: a later open takes it up again.
void ReleaseStore(AttachedStore& store) {
  if (store.tables > 0 || store.schema == "main") return;
  StopWalks();
  if (Run(engine.db, "DETACH DATABASE " + store.schema) != SQLITE_OK) return;
  std::erase_if(engine.stores, [&](const auto& attached) { return attached.get() == &store; });
}

// Lets go of a record file no open uses, and of its store when nothing else of it is in use.
void ReleaseFile(AttachedFile* file) {
  AttachedStore* store = file->store;
  StopWalks();
  std::erase_if(engine.files, [&](const auto& attached) { return attached.get() == file; });
  --store->tables;
  ReleaseStore(*store);
}

// The name a store is attached under.
std::string SchemaName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "s%d", number);
  return name;
}

// Checks that the attached database is a store of ours.
bool IsStore(const AttachedStore& store) {
  const std::string& s = store.schema;
  std::int64_t application_id = 0, format = 0, files = 0;
  return QueryInt(engine.db, "PRAGMA " + s + ".application_id", application_id) &&
         application_id == kRecordStoreApplicationId &&
         QueryInt(engine.db, "PRAGMA " + s + ".user_version", format) &&
         format == kRecordStoreFormat &&
         QueryInt(engine.db, "SELECT count(*) FROM " + s + ".mxv_files", files) &&
         QueryInt(engine.db, "SELECT count(*) FROM " + s + ".mxv_moved", files);
}

// Renames the older-layout files whose records the store already holds (a move that stopped
// before its end); any other older file beside the store means two layouts in one folder.
OpenOutcome SettleOlderFiles(AttachedStore& store) {
  std::vector<std::string> present = OlderLayoutFilesIn(store.folder);
  std::int64_t listed = 0;
  QueryInt(engine.db, "SELECT count(*) FROM " + store.schema + ".mxv_moved", listed);
  if (present.empty() && listed == 0) return OpenOutcome::kOpen;
  Statement moved =
      Prepare(engine.db, "SELECT 1 FROM " + store.schema + ".mxv_moved WHERE name = ?1");
  if (!moved) return OpenOutcome::kForeign;
  for (const std::string& name : present) {
    sqlite3_bind_text(moved.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const bool is_moved = sqlite3_step(moved.get()) == SQLITE_ROW;
    sqlite3_reset(moved.get());
    if (!is_moved) return OpenOutcome::kTwoLayouts;
  }
  for (const std::string& name : present) {
    const std::string from = store.folder + "/" + name;
    const std::string to = store.folder + "/" + MovedFileName(name);
    if (rename(from.c_str(), to.c_str()) != 0) RaiseErrno(errno, "renaming " + from);
    // A journal still beside it is one the move found holding nothing to undo (a batch that
    // had not yet written, or one whose commit was complete): it must not outlive its file.
    if (unlink((from + "-journal").c_str()) != 0 && errno != ENOENT)
      RaiseErrno(errno, "removing " + from + "-journal");
  }
  SyncFolder(store.folder);
  if (Run(engine.db, "DELETE FROM " + store.schema + ".mxv_moved") != SQLITE_OK)
    return OutcomeOfOpenFailure(engine.db, store.path, engine.open_failure);
  return OpenOutcome::kOpen;
}

OpenOutcome AttachStore(const std::string& folder, const std::string& path,
                        const struct stat& status, AttachedStore*& attached) {
  auto store = std::make_unique<AttachedStore>();
  store->folder = folder;
  store->path = path;
  store->device = status.st_dev;
  store->inode = status.st_ino;
  const std::string uri = ExistingFileUri(path);
  if (engine.db == nullptr) {
    if (!OpenConnection(path)) return OpenOutcome::kForeign;
    store->schema = "main";
  } else {
    store->schema = SchemaName(++engine.last_schema);
    Statement attach = Prepare(engine.db, "ATTACH DATABASE ?1 AS " + store->schema);
    if (!attach) return OpenOutcome::kForeign;
    sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach.get()) != SQLITE_DONE)
      return OutcomeOfOpenFailure(engine.db, path, engine.open_failure);
  }
  engine.stores.push_back(std::move(store));
  AttachedStore& added = *engine.stores.back();
  OpenOutcome outcome = TakeDatabase(engine.db, added.schema, path, engine.open_failure);
  if (outcome == OpenOutcome::kOpen && !IsStore(added)) outcome = OpenOutcome::kForeign;
  if (outcome == OpenOutcome::kOpen) {
    try {
      outcome = SettleOlderFiles(added);
    } catch (const IoFailure& failure) {
      engine.open_failure = failure;
      outcome = OpenOutcome::kForeign;
    }
  }
  if (outcome != OpenOutcome::kOpen) {
    // The connection's own store fails only on the connection's first open.
    if (added.schema == "main")
      CloseConnection();
    else
      ReleaseStore(added);
    return outcome;
  }
  attached = &added;
  return OpenOutcome::kOpen;
}

// The folder's store on the connection, attached (and first made from an older-layout folder,
// or created empty when create is set and the folder has no record files) when it is not yet.
OpenOutcome StoreOfFolder(const std::string& folder, bool create, AttachedStore*& found) {
  const std::string path = folder + "/" + kRecordStoreName;
  struct stat status;
  if (stat(path.c_str(), &status) != 0) {
    const std::vector<std::string> older = OlderLayoutFilesIn(folder);
    OpenOutcome outcome = OpenOutcome::kMissing;
    if (!older.empty())
      outcome = MoveOlderLayout(folder, older, engine.open_failure);
    else if (create)
      outcome = CreateRecordStore(path) ? OpenOutcome::kOpen : OpenOutcome::kLocked;
    if (outcome != OpenOutcome::kOpen) return outcome;
    if (stat(path.c_str(), &status) != 0) return OpenOutcome::kMissing;
  }
  if (!S_ISREG(status.st_mode)) return OpenOutcome::kForeign;
  for (auto& attached : engine.stores)
    if (attached->device == status.st_dev && attached->inode == status.st_ino) {
      found = attached.get();
      return OpenOutcome::kOpen;
    }
  // An empty file is no store, and opening it would write a database header into it.
  if (status.st_size == 0) return OpenOutcome::kForeign;
  return AttachStore(folder, path, status, found);
}

// Takes up the record file named name in the store: its kind from the catalog and its
// statements; kMissing when the catalog has no such name.
OpenOutcome AttachFile(AttachedStore& store, const std::string& name, const std::string& path,
                       AttachedFile*& attached) {
  const std::string& s = store.schema;
  Statement lookup = Prepare(
      engine.db, "SELECT id, record_length, duplicates FROM " + s + ".mxv_files WHERE name = ?1");
  if (!lookup) return OpenOutcome::kForeign;
  sqlite3_bind_text(lookup.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  int rc = sqlite3_step(lookup.get());
  if (rc == SQLITE_DONE) return OpenOutcome::kMissing;
  if (rc != SQLITE_ROW) return OutcomeOfOpenFailure(engine.db, path, engine.open_failure);
  const std::int64_t id = sqlite3_column_int64(lookup.get(), 0);
  const std::int64_t record_length = sqlite3_column_int64(lookup.get(), 1);
  const std::int64_t duplicates = sqlite3_column_int64(lookup.get(), 2);
  if (record_length < kRecordKeyLength || record_length > 65535 || duplicates < 0 ||
      duplicates > 1)
    return OpenOutcome::kForeign;
  auto file = std::make_unique<AttachedFile>();
  file->store = &store;
  file->name = name;
  file->path = path;
  file->kind = {static_cast<int>(record_length), duplicates == 1};
  const std::string table = s + "." + RecordTableName(id);
  file->table = table;
  // The walk goes by the filed key, never by record bytes a caller could have changed.
  const std::string select = "SELECT key, sequence, record FROM " + table;
  file->from_key = Prepare(engine.db, select + " WHERE key >= ?1 ORDER BY key, sequence");
  file->after_place =
      Prepare(engine.db, select + " WHERE (key, sequence) > (?1, ?2) ORDER BY key, sequence");
  file->insert =
      Prepare(engine.db, "INSERT INTO " + table + " (key, sequence, record) VALUES (?1, ?2, ?3)");
  file->update = Prepare(engine.db, "UPDATE " + table +
                                        " SET key = ?3, sequence = ?4, record = ?5"
                                        " WHERE key = ?1 AND sequence = ?2");
  file->update_in_place =
      Prepare(engine.db, "UPDATE " + table + " SET record = ?3 WHERE key = ?1 AND sequence = ?2");
  file->remove = Prepare(engine.db, "DELETE FROM " + table + " WHERE key = ?1 AND sequence = ?2");
  file->remove_all = Prepare(engine.db, "DELETE FROM " + table);
  if (!file->from_key || !file->after_place || !file->insert || !file->update ||
      !file->update_in_place || !file->remove || !file->remove_all ||
      !QueryInt(engine.db, "SELECT coalesce(max(sequence), -1) + 1 FROM " + table,
                file->next_sequence))
    return OpenOutcome::kForeign;
  ++store.tables;
  engine.files.push_back(std::move(file));
  attached = engine.files.back().get();
  return OpenOutcome::kOpen;
}

// True when the store's catalog names a record file name.
bool CatalogHolds(const AttachedStore& store, const std::string& name) {
  Statement lookup =
      Prepare(engine.db, "SELECT 1 FROM " + store.schema + ".mxv_files WHERE name = ?1");
  if (!lookup) return false;
  sqlite3_bind_text(lookup.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
  return sqlite3_step(lookup.get()) == SQLITE_ROW;
}

// Adds an empty record file to the store: its catalog entry and its table, in one commit.
bool AddToCatalog(const AttachedStore& store, const std::string& name, const RecordFileKind& kind) {
  const std::string& s = store.schema;
  std::int64_t id = 0;
  if (!QueryInt(engine.db, "SELECT coalesce(max(id), 0) + 1 FROM " + s + ".mxv_files", id) ||
      Run(engine.db, "BEGIN") != SQLITE_OK)
    return false;
  {
    // Finished before the commit runs: finalizing a statement that succeeded clears the
    // connection's error, and a failed commit would be reported as "not an error".
    Statement add = Prepare(engine.db, "INSERT INTO " + s + ".mxv_files VALUES (?1, ?2, ?3, ?4)");
    if (!add) return false;
    sqlite3_bind_int64(add.get(), 1, id);
    sqlite3_bind_text(add.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(add.get(), 3, kind.record_length);
    sqlite3_bind_int(add.get(), 4, kind.duplicates ? 1 : 0);
    if (sqlite3_step(add.get()) != SQLITE_DONE) return false;
  }
  return Run(engine.db, RecordTableSchema(s, id, kind.record_length) + "COMMIT;") == SQLITE_OK;
}

// Raises the disk failure an open met, once the open is undone: the one kept, or else one the
// file access saw under a query that only failed (a store whose catalog cannot be read is no
// foreign file).
void RaiseOpenFailure(const std::string& path) {
  const int seen = TakeFileFailureErrno();
  if (!engine.open_failure && seen != 0) RaiseErrno(seen, "opening " + path);
  if (!engine.open_failure) return;
  IoFailure failure = *engine.open_failure;
  engine.open_failure.reset();
  throw failure;
}

// Ends the connection when an open that failed left nothing in use on it.
void CloseWhenUnused() {
  if (engine.db != nullptr && engine.opens.empty()) CloseConnection();
}

}  // namespace

namespace sqlite_engine {

OpenedRecordFile OpenRecordFile(const std::string& path) {
  OpenedRecordFile opened;
  TakeFileFailureErrno();  // what failed before is no failure of this open
  // SQLite attaches no file inside a transaction.
  if (engine.batch != Batch::kNone) {
    opened.outcome = OpenOutcome::kBatchActive;
    return opened;
  }
  const auto [folder, name] = FolderAndName(path);
  if (name.empty()) {
    opened.outcome = OpenOutcome::kMissing;
    return opened;
  }
  AttachedStore* store = nullptr;
  opened.outcome = StoreOfFolder(folder, false, store);
  AttachedFile* file = nullptr;
  if (opened.outcome == OpenOutcome::kOpen) {
    for (auto& attached : engine.files)
      if (attached->store == store && attached->name == name) file = attached.get();
    if (file == nullptr) {
      opened.outcome = AttachFile(*store, name, path, file);
      if (opened.outcome != OpenOutcome::kOpen) ReleaseStore(*store);
    }
  }
  // A file of that name that the store does not hold is there, but no record file.
  struct stat status;
  if (opened.outcome == OpenOutcome::kMissing && stat(path.c_str(), &status) == 0 &&
      S_ISREG(status.st_mode))
    opened.outcome = OpenOutcome::kForeign;
  if (opened.outcome != OpenOutcome::kOpen) {
    CloseWhenUnused();
    RaiseOpenFailure(path);
    return opened;
  }
  ++file->opens;
  opened.handle = ++engine.last_handle;
  opened.kind = file->kind;
  engine.opens[opened.handle] = file;
  return opened;
}

bool CreateRecordFile(const std::string& path, const RecordFileKind& kind) {
  if (engine.batch != Batch::kNone)
    throw IoFailure(kErrorOther, "creating " + path + ": a batch is running");
  const auto [folder, name] = FolderAndName(path);
  TakeFileFailureErrno();
  AttachedStore* store = nullptr;
  OpenOutcome outcome = StoreOfFolder(folder, true, store);
  if (outcome != OpenOutcome::kOpen) {
    CloseWhenUnused();
    RaiseOpenFailure(path);
    return false;
  }
  const bool exists = CatalogHolds(*store, name);
  if (!exists && !AddToCatalog(*store, name, kind)) {
    const int number = ErrorNumberOfConnection(engine.db);
    const std::string reason = sqlite3_errmsg(engine.db);
    RollBackQuietly();
    ReleaseStore(*store);
    CloseWhenUnused();
    throw IoFailure(number, "creating " + path + ": " + reason);
  }
  ReleaseStore(*store);
  CloseWhenUnused();
  return !exists;
}

bool RecordFileExists(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) == 0) return true;
  const auto [folder, name] = FolderAndName(path);
  if (name.empty() || stat((folder + "/" + kRecordStoreName).c_str(), &status) != 0) return false;
  // A store is attached only between batches; within one, the name counts as there.
  if (engine.batch != Batch::kNone) return true;
  TakeFileFailureErrno();
  AttachedStore* store = nullptr;
  const OpenOutcome outcome = StoreOfFolder(folder, false, store);
  const bool held = outcome != OpenOutcome::kOpen || CatalogHolds(*store, name);
  if (outcome == OpenOutcome::kOpen) ReleaseStore(*store);
  CloseWhenUnused();
  RaiseOpenFailure(path);
  return held;
}

bool CloseRecordFile(RecordFileHandle handle) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return false;
  RollBackQuietly();
  engine.batch = Batch::kNone;
  engine.opens.erase(handle);
  ForgetRecentHandle();
  if (--file->opens == 0) ReleaseFile(file);
  CloseWhenUnused();
  return true;
}

const RecordFileKind* RecordFileKindOf(RecordFileHandle handle) {
  AttachedFile* file = FileOf(handle);
  return file == nullptr ? nullptr : &file->kind;
}

void StopRecordEngine() {
  if (engine.db != nullptr) CloseConnection();
}

RecordOutcome ReadRecordAfter(RecordFileHandle handle, const RecordPlace& after,
                              std::string& record, RecordPlace& place) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  sqlite3_stmt* read = file->walk;
  const bool goes_on = read != nullptr && file->walk_place == after;
  if (!goes_on) {
    if (read != nullptr) sqlite3_reset(read);
    read = after.sequence < 0 ? file->from_key.get() : file->after_place.get();
    file->walk_start = after;
    BindKey(read, 1, file->walk_start.key);
    if (after.sequence >= 0) sqlite3_bind_int64(read, 2, after.sequence);
  }
  file->walk = nullptr;
  int rc = sqlite3_step(read);
  // A record updated in place under a walk may come round again: it is behind the walk.
  while (goes_on && rc == SQLITE_ROW && !IsAfter(read, after)) rc = sqlite3_step(read);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(read);
    return RecordOutcome::kNotFound;
  }
  if (rc != SQLITE_ROW) Fail(read, "reading " + file->path);
  auto filed_key = static_cast<const char*>(sqlite3_column_blob(read, 0));
  const int filed_key_length = sqlite3_column_bytes(read, 0);
  const std::int64_t sequence = sqlite3_column_int64(read, 1);
  auto bytes = static_cast<const char*>(sqlite3_column_blob(read, 2));
  const int length = sqlite3_column_bytes(read, 2);
  if (bytes == nullptr || filed_key == nullptr) Fail(read, "reading " + file->path);
  if (filed_key_length != kRecordKeyLength || length != file->kind.record_length ||
      std::memcmp(filed_key, bytes, kRecordKeyLength) != 0) {
    RecordPlace damaged;
    std::memcpy(damaged.key.data(), filed_key, std::min(filed_key_length, kRecordKeyLength));
    damaged.sequence = sequence;
    sqlite3_reset(read);
    FailOnDamage(*file, damaged);
  }
  if (record.size() < static_cast<std::size_t>(length)) record.resize(length);
  std::memcpy(record.data(), bytes, length);
  std::memcpy(file->walk_place.key.data(), filed_key, kRecordKeyLength);
  file->walk_place.sequence = sequence;
  file->walk = read;
  place = file->walk_place;
  return RecordOutcome::kDone;
}

RecordOutcome InsertRecord(RecordFileHandle handle, std::string_view record, RecordPlace& place) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*file);
  KeepWalksThroughWrite(*file, nullptr);
  std::string_view bytes = record.substr(0, file->kind.record_length);
  const RecordKey key = KeyOfRecord(bytes);
  std::int64_t sequence = file->kind.duplicates ? file->next_sequence : 0;
  sqlite3_stmt* insert = file->insert.get();
  BindKey(insert, 1, key);
  sqlite3_bind_int64(insert, 2, sequence);
  BindBlob(insert, 3, bytes);
  int rc = sqlite3_step(insert);
  if (rc == SQLITE_CONSTRAINT_PRIMARYKEY && !file->kind.duplicates) {
    sqlite3_reset(insert);
    return RecordOutcome::kDuplicateKey;
  }
  if (rc != SQLITE_DONE) Fail(insert, "inserting into " + file->path);
  sqlite3_reset(insert);
  if (file->kind.duplicates) ++file->next_sequence;
  place = {key, sequence};
  return RecordOutcome::kDone;
}

RecordOutcome UpdateRecord(RecordFileHandle handle, RecordPlace& place, std::string_view record) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*file);
  std::string_view bytes = record.substr(0, file->kind.record_length);
  RecordPlace target{KeyOfRecord(bytes), place.sequence};
  const bool moves = target.key != place.key;
  // A record given a new key goes after the records already holding that key.
  if (moves) target.sequence = file->kind.duplicates ? file->next_sequence : 0;
  KeepWalksThroughWrite(*file, moves ? nullptr : &place);
  sqlite3_stmt* update = moves ? file->update.get() : file->update_in_place.get();
  BindKey(update, 1, place.key);
  sqlite3_bind_int64(update, 2, place.sequence);
  if (moves) {
    BindKey(update, 3, target.key);
    sqlite3_bind_int64(update, 4, target.sequence);
  }
  BindBlob(update, moves ? 5 : 3, bytes);
  int rc = sqlite3_step(update);
  if (rc == SQLITE_CONSTRAINT_PRIMARYKEY && !file->kind.duplicates) {
    sqlite3_reset(update);
    return RecordOutcome::kDuplicateKey;
  }
  if (rc != SQLITE_DONE) Fail(update, "updating " + file->path);
  bool changed = sqlite3_changes(engine.db) > 0;
  sqlite3_reset(update);
  if (!changed) return MissingWithinBatch(*file, "updating");
  if (moves && file->kind.duplicates) ++file->next_sequence;
  place = target;
  return RecordOutcome::kDone;
}

RecordOutcome DeleteRecord(RecordFileHandle handle, const RecordPlace& place) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*file);
  KeepWalksThroughWrite(*file, &place);
  sqlite3_stmt* remove = file->remove.get();
  BindKey(remove, 1, place.key);
  sqlite3_bind_int64(remove, 2, place.sequence);
  if (sqlite3_step(remove) != SQLITE_DONE) Fail(remove, "deleting from " + file->path);
  bool changed = sqlite3_changes(engine.db) > 0;
  sqlite3_reset(remove);
  return changed ? RecordOutcome::kDone : MissingWithinBatch(*file, "deleting from");
}

RecordOutcome AppendRecordsTo(RecordFileHandle from, RecordFileHandle to,
                              std::string_view suffix) {
  AttachedFile* source = FileOf(from);
  AttachedFile* target = FileOf(to);
  if (source == nullptr || target == nullptr || source == target ||
      target->kind.record_length !=
          source->kind.record_length + static_cast<int>(suffix.size()) ||
      (source->kind.duplicates && !target->kind.duplicates))
    return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*target);
  StopWalks();
  // Every sequence of the source is below its next one, so each record lands after what the
  // target holds and in the source's own order. The concatenation gives text; the cast keeps
  // its bytes.
  Statement append = Prepare(engine.db, "INSERT INTO " + target->table +
                                            " (key, sequence, record) SELECT key, sequence + ?1,"
                                            " CAST(record || ?2 AS BLOB) FROM " +
                                            source->table + " ORDER BY key, sequence");
  if (!append) Fail(nullptr, "moving " + source->path + " into " + target->path);
  const std::int64_t base = target->kind.duplicates ? target->next_sequence : 0;
  sqlite3_bind_int64(append.get(), 1, base);
  BindBlob(append.get(), 2, suffix);
  int rc = sqlite3_step(append.get());
  if (rc == SQLITE_CONSTRAINT_PRIMARYKEY && !target->kind.duplicates) {
    sqlite3_reset(append.get());
    return RecordOutcome::kDuplicateKey;
  }
  if (rc != SQLITE_DONE) {
    const std::string what = "moving " + source->path + " into " + target->path;
    // The target's checks refuse a damaged record: named as a walk names it.
    if (rc == SQLITE_CONSTRAINT_CHECK) {
      IoFailure refused(ErrorNumberOfConnection(engine.db), what + ": " + sqlite3_errmsg(engine.db));
      sqlite3_reset(append.get());
      if (std::optional<RecordPlace> damaged = FirstDamagedRecord(*source)) FailOnDamage(*source, *damaged);
      FailBatch(refused);
    }
    Fail(append.get(), what);
  }
  if (target->kind.duplicates) target->next_sequence = base + source->next_sequence;
  return RecordOutcome::kDone;
}

bool CopyRecordStore(RecordFileHandle handle, const std::string& to_path) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr || engine.batch != Batch::kNone) return false;
  StopWalks();
  sqlite3* copy = nullptr;
  auto fail = [&](int number, const std::string& reason) {
    sqlite3_close_v2(copy);
    std::remove(to_path.c_str());
    std::remove((to_path + "-journal").c_str());
    throw IoFailure(number, "copying " + file->store->path + " to " + to_path + ": " + reason);
  };
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                    SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(to_path.c_str(), &copy, flags, RecordVfsName()) != SQLITE_OK)
    fail(ErrorNumberOfConnection(copy), copy ? sqlite3_errmsg(copy) : "out of memory");
  Run(copy, "PRAGMA synchronous = FULL");
  sqlite3_backup* backup = sqlite3_backup_init(copy, "main", engine.db, file->store->schema.c_str());
  if (backup == nullptr) fail(ErrorNumberOfConnection(copy), sqlite3_errmsg(copy));
  const int stepped = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) fail(ErrorNumberOfConnection(copy), sqlite3_errmsg(copy));
  // The backup commits with the copy's own syncs; its folder entry is synced by the caller.
  if (sqlite3_close(copy) != SQLITE_OK) {
    copy = nullptr;
    fail(kErrorOther, "closing the copy");
  }
  return true;
}

std::vector<std::string> RecordStoreFaults(RecordFileHandle handle) {
  std::vector<std::string> faults;
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return {"not open"};
  StopWalks();
  Statement check = Prepare(engine.db, "PRAGMA " + file->store->schema + ".integrity_check");
  if (!check) return {sqlite3_errmsg(engine.db)};
  int rc;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string line = text ? text : "";
    if (line != "ok") faults.push_back(line);
  }
  if (rc != SQLITE_DONE) faults.push_back(sqlite3_errmsg(engine.db));
  const std::string length = std::to_string(file->kind.record_length);
  const std::string key = std::to_string(kRecordKeyLength);
  std::int64_t bad = 0;
  if (!QueryInt(engine.db,
                "SELECT count(*) FROM " + file->table + " WHERE typeof(record) != 'blob' OR length(record) != " +
                    length + " OR typeof(key) != 'blob' OR key != substr(record, 1, " + key + ")",
                bad))
    faults.push_back(sqlite3_errmsg(engine.db));
  else if (bad > 0)
    faults.push_back(std::to_string(bad) + " record(s) not of the file's length " + length +
                     " or not under their own key");
  return faults;
}


RecordOutcome RemoveAllRecords(RecordFileHandle handle, std::int64_t& removed) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*file);
  KeepWalksThroughWrite(*file, nullptr);
  sqlite3_stmt* remove_all = file->remove_all.get();
  if (sqlite3_step(remove_all) != SQLITE_DONE) Fail(remove_all, "emptying " + file->path);
  removed = sqlite3_changes64(engine.db);
  sqlite3_reset(remove_all);
  return RecordOutcome::kDone;
}

bool BeginRecordBatch() {
  if (engine.db == nullptr || engine.batch != Batch::kNone) return false;
  StopWalks();
  if (sqlite3_step(engine.begin.get()) != SQLITE_DONE)
    Fail(engine.begin.get(), "starting a batch");
  sqlite3_reset(engine.begin.get());
  engine.batch = Batch::kRunning;
  return true;
}

bool EndRecordBatch() {
  if (engine.batch == Batch::kNone) return false;
  bool running = engine.batch == Batch::kRunning;
  engine.batch = Batch::kNone;
  if (!running) return false;
  StopWalks();
  if (sqlite3_step(engine.commit.get()) != SQLITE_DONE)
    Fail(engine.commit.get(), "committing a batch");
  sqlite3_reset(engine.commit.get());
  return true;
}

bool AbortRecordBatch() {
  if (engine.batch == Batch::kNone) return false;
  bool running = engine.batch == Batch::kRunning;
  engine.batch = Batch::kNone;
  if (!running) return true;
  StopWalks();
  if (sqlite3_step(engine.rollback.get()) != SQLITE_DONE)
    Fail(engine.rollback.get(), "rolling back a batch");
  sqlite3_reset(engine.rollback.get());
  return true;
}

}  // namespace sqlite_engine

}  // namespace mxv
