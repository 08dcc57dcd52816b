#include "store/record_engine.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/io_failure.h"
#include "store/record_file_format.h"
#include "store/record_vfs.h"
#include "store/sqlite_access.h"

namespace mxv {

namespace {

// One record file on the connection, shared by every open of it.
struct AttachedFile {
  std::string schema;  // "main" for the file the connection was opened on
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
  RecordFileKind kind;
  int opens = 0;
  std::int64_t next_sequence = 0;
  // Reads: from a key on, or after a record's place (a row value costs more per row, so it
  // is kept for the walks that must start after a record).
  Statement from_key, after_place;
  Statement insert, update, remove;
  // The read statement that still stands on walk_place, so the read after it only steps on.
  sqlite3_stmt* walk = nullptr;
  RecordPlace walk_place;
};

enum class Batch { kNone, kRunning, kFailed };

struct Engine {
  sqlite3* db = nullptr;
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

// Bound as copies: SQLite carries bindings over when it prepares a statement afresh after an
// attach, and by then the caller's buffer may be gone.
void BindBlob(sqlite3_stmt* statement, int index, std::string_view bytes) {
  sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                    SQLITE_TRANSIENT);
}

void BindKey(sqlite3_stmt* statement, int index, const RecordKey& key) {
  BindBlob(statement, index, {key.data(), key.size()});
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
void StopWalks() {
  for (auto& file : engine.files) {
    if (file->walk == nullptr) continue;
    sqlite3_reset(file->walk);
    file->walk = nullptr;
  }
}

void RollBackQuietly() {
  StopWalks();
  if (engine.db == nullptr || sqlite3_get_autocommit(engine.db)) return;
  sqlite3_step(engine.rollback.get());
  sqlite3_reset(engine.rollback.get());
}

// Raises the connection's last failure; a running batch is rolled back and marked failed,
// so that nothing after it is written outside the batch.
[[noreturn]] void Fail(sqlite3_stmt* statement, const std::string& what) {
  int number = ErrorNumberOfConnection(engine.db);
  std::string reason = sqlite3_errmsg(engine.db);
  if (statement != nullptr) sqlite3_reset(statement);
  if (engine.batch == Batch::kRunning) {
    engine.batch = Batch::kFailed;
    engine.batch_error = number;
  }
  RollBackQuietly();
  throw IoFailure(number, what + ": " + reason);
}

void RefuseWriteAfterFailedBatch(const AttachedFile& file) {
  if (engine.batch == Batch::kFailed)
    throw IoFailure(engine.batch_error,
                    "writing " + file.path + ": the batch was rolled back after a failure");
}

// Runs sql to its end; the last result code.
int Run(const std::string& sql) {
  Statement statement = Prepare(engine.db, sql);
  if (!statement) return sqlite3_errcode(engine.db);
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first column of sql's first row; false when it fails or gives no row.
bool QueryInt(const std::string& sql, std::int64_t& value) {
  Statement statement = Prepare(engine.db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  value = sqlite3_column_int64(statement.get(), 0);
  return true;
}

bool QueryText(const std::string& sql, std::string& value) {
  Statement statement = Prepare(engine.db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  const unsigned char* text = sqlite3_column_text(statement.get(), 0);
  value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  return true;
}

OpenOutcome OutcomeOfOpenFailure(const std::string& path) {
  int rc = sqlite3_errcode(engine.db) & 0xff;
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return OpenOutcome::kLocked;
  // A full disk or a folder that may not be written is no reason to call the file missing.
  if (rc == SQLITE_FULL || rc == SQLITE_IOERR || rc == SQLITE_CANTOPEN || rc == SQLITE_READONLY ||
      rc == SQLITE_PERM) {
    const int number = ErrorNumberOfConnection(engine.db);
    engine.open_failure.emplace(number, "opening " + path + ": " + sqlite3_errmsg(engine.db));
  }
  return OpenOutcome::kForeign;
}

void CloseConnection() {
  ForgetRecentHandle();
  StopWalks();
  RollBackQuietly();
  engine.files.clear();
  engine.opens.clear();
  engine.begin.reset();
  engine.commit.reset();
  engine.rollback.reset();
  sqlite3_close_v2(engine.db);
  engine.db = nullptr;
  engine.batch = Batch::kNone;
}

bool OpenConnection(const std::string& uri) {
  // One thread uses the connection: no mutex around every call.
  if (sqlite3_open_v2(uri.c_str(), &engine.db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                      RecordVfsName()) != SQLITE_OK) {
    sqlite3_close_v2(engine.db);
    engine.db = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(engine.db, 1);
  sqlite3_db_config(engine.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(engine.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  engine.begin = Prepare(engine.db, "BEGIN");
  engine.commit = Prepare(engine.db, "COMMIT");
  engine.rollback = Prepare(engine.db, "ROLLBACK");
  // Exclusive: the files are held from their open to their close; applies to later attaches.
  if (!engine.begin || !engine.commit || !engine.rollback ||
      Run("PRAGMA locking_mode = EXCLUSIVE") != SQLITE_OK) {
    CloseConnection();
    return false;
  }
  return true;
}

// Sets the file's journal, takes its lock and checks that it is a record file of ours.
OpenOutcome Configure(AttachedFile& file) {
  const std::string& s = file.schema;
  // A rollback journal (not WAL): only then does a commit across attached files use a
  // super-journal and so land in every file or in none.
  std::string mode;
  if (!QueryText("PRAGMA " + s + ".journal_mode = DELETE", mode))
    return OutcomeOfOpenFailure(file.path);
  if (mode != "delete") return OpenOutcome::kForeign;
  if (Run("PRAGMA " + s + ".synchronous = FULL") != SQLITE_OK)
    return OutcomeOfOpenFailure(file.path);
  // Taking the lock now stops a second program at its open; reading the file here also rolls
  // back a batch that a crash left unfinished.
  if (Run("BEGIN EXCLUSIVE") != SQLITE_OK) {
    OpenOutcome outcome = OutcomeOfOpenFailure(file.path);
    RollBackQuietly();
    return outcome;
  }
  if (Run("COMMIT") != SQLITE_OK) {
    OpenOutcome outcome = OutcomeOfOpenFailure(file.path);
    RollBackQuietly();
    return outcome;
  }
  std::int64_t application_id = 0, format = 0, record_length = 0, duplicates = 0, markers = 0;
  if (!QueryInt("PRAGMA " + s + ".application_id", application_id) ||
      application_id != kRecordFileApplicationId ||
      !QueryInt("PRAGMA " + s + ".user_version", format) || format != kRecordFileFormat ||
      !QueryInt("SELECT count(*) FROM " + s + ".mxv_file", markers) || markers != 1 ||
      !QueryInt("SELECT record_length FROM " + s + ".mxv_file", record_length) ||
      !QueryInt("SELECT duplicates FROM " + s + ".mxv_file", duplicates) ||
      record_length < kRecordKeyLength || record_length > 65535 || duplicates < 0 ||
      duplicates > 1)
    return OpenOutcome::kForeign;
  file.kind = {static_cast<int>(record_length), duplicates == 1};
  const std::string table = s + ".records";
  // The key is read from the record, whose first 12 bytes it is.
  const std::string select = "SELECT sequence, record FROM " + table;
  file.from_key = Prepare(engine.db, select + " WHERE key >= ?1 ORDER BY key, sequence");
  file.after_place =
      Prepare(engine.db, select + " WHERE (key, sequence) > (?1, ?2) ORDER BY key, sequence");
  file.insert =
      Prepare(engine.db, "INSERT INTO " + table + " (key, sequence, record) VALUES (?1, ?2, ?3)");
  file.update = Prepare(engine.db, "UPDATE " + table +
                                       " SET key = ?3, sequence = ?4, record = ?5"
                                       " WHERE key = ?1 AND sequence = ?2");
  file.remove = Prepare(engine.db, "DELETE FROM " + table + " WHERE key = ?1 AND sequence = ?2");
  if (!file.from_key || !file.after_place || !file.insert || !file.update || !file.remove ||
      !QueryInt("SELECT coalesce(max(sequence), -1) + 1 FROM " + table, file.next_sequence))
    return OpenOutcome::kForeign;
  return OpenOutcome::kOpen;
}

// Lets go of a file no open uses. The connection's own file stays until the connection
// closes, and so does one that will not detach: a later open of it takes it up again.
void Release(AttachedFile& file) {
  StopWalks();
  if (file.schema == "main" || Run("DETACH DATABASE " + file.schema) != SQLITE_OK) return;
  std::erase_if(engine.files, [&](const auto& attached) { return attached.get() == &file; });
}

// The name a file is attached under.
std::string SchemaName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "f%d", number);
  return name;
}

OpenOutcome Attach(const std::string& path, const struct stat& status, AttachedFile*& attached) {
  auto file = std::make_unique<AttachedFile>();
  file->path = path;
  file->device = status.st_dev;
  file->inode = status.st_ino;
  const std::string uri = ExistingFileUri(path);
  OpenOutcome outcome = OpenOutcome::kOpen;
  if (engine.db == nullptr) {
    // The connection is opened on the first file: a commit across attached files is atomic
    // only when the main database is a file of its own.
    if (!OpenConnection(uri)) return OpenOutcome::kForeign;
    file->schema = "main";
  } else {
    file->schema = SchemaName(++engine.last_schema);
    Statement attach = Prepare(engine.db, "ATTACH DATABASE ?1 AS " + file->schema);
    if (!attach) return OpenOutcome::kForeign;
    sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach.get()) != SQLITE_DONE) return OutcomeOfOpenFailure(path);
  }
  outcome = Configure(*file);
  engine.files.push_back(std::move(file));
  AttachedFile& added = *engine.files.back();
  if (outcome != OpenOutcome::kOpen) {
    Release(added);
    if (engine.opens.empty()) CloseConnection();
    return outcome;
  }
  attached = &added;
  return OpenOutcome::kOpen;
}

}  // namespace

OpenedRecordFile OpenRecordFile(const std::string& path) {
  OpenedRecordFile opened;
  // SQLite attaches no file inside a transaction.
  if (engine.batch != Batch::kNone) {
    opened.outcome = OpenOutcome::kBatchActive;
    return opened;
  }
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    opened.outcome = OpenOutcome::kMissing;
    return opened;
  }
  // An empty file is no record file, and opening it would write a database header into it.
  if (status.st_size == 0) {
    opened.outcome = OpenOutcome::kForeign;
    return opened;
  }
  AttachedFile* file = nullptr;
  for (auto& attached : engine.files)
    if (attached->device == status.st_dev && attached->inode == status.st_ino) file = attached.get();
  if (file == nullptr) {
    opened.outcome = Attach(path, status, file);
    if (engine.open_failure) {
      IoFailure failure = *engine.open_failure;
      engine.open_failure.reset();
      throw failure;
    }
    if (opened.outcome != OpenOutcome::kOpen) return opened;
  }
  ++file->opens;
  opened.outcome = OpenOutcome::kOpen;
  opened.handle = ++engine.last_handle;
  opened.kind = file->kind;
  engine.opens[opened.handle] = file;
  return opened;
}

bool CloseRecordFile(RecordFileHandle handle) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return false;
  RollBackQuietly();
  engine.batch = Batch::kNone;
  engine.opens.erase(handle);
  ForgetRecentHandle();
  if (--file->opens == 0) Release(*file);
  if (engine.opens.empty()) CloseConnection();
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
  if (read == nullptr || !(file->walk_place == after)) {
    if (read != nullptr) sqlite3_reset(read);
    read = after.sequence < 0 ? file->from_key.get() : file->after_place.get();
    BindKey(read, 1, after.key);
    if (after.sequence >= 0) sqlite3_bind_int64(read, 2, after.sequence);
  }
  file->walk = nullptr;
  int rc = sqlite3_step(read);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(read);
    return RecordOutcome::kNotFound;
  }
  if (rc != SQLITE_ROW) Fail(read, "reading " + file->path);
  auto bytes = static_cast<const char*>(sqlite3_column_blob(read, 1));
  int length = sqlite3_column_bytes(read, 1);
  if (bytes == nullptr) Fail(read, "reading " + file->path);
  if (length != file->kind.record_length) {
    sqlite3_reset(read);
    throw IoFailure(kErrorOther, "reading " + file->path + ": a damaged record");
  }
  if (record.size() < static_cast<std::size_t>(length)) record.resize(length);
  std::memcpy(record.data(), bytes, length);
  std::memcpy(file->walk_place.key.data(), bytes, kRecordKeyLength);
  file->walk_place.sequence = sqlite3_column_int64(read, 0);
  file->walk = read;
  place = file->walk_place;
  return RecordOutcome::kDone;
}

RecordOutcome InsertRecord(RecordFileHandle handle, std::string_view record, RecordPlace& place) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*file);
  StopWalks();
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
  StopWalks();
  std::string_view bytes = record.substr(0, file->kind.record_length);
  RecordPlace target{KeyOfRecord(bytes), place.sequence};
  bool moves = target.key != place.key;
  // A record given a new key goes after the records already holding that key.
  if (moves) target.sequence = file->kind.duplicates ? file->next_sequence : 0;
  sqlite3_stmt* update = file->update.get();
  BindKey(update, 1, place.key);
  sqlite3_bind_int64(update, 2, place.sequence);
  BindKey(update, 3, target.key);
  sqlite3_bind_int64(update, 4, target.sequence);
  BindBlob(update, 5, bytes);
  int rc = sqlite3_step(update);
  if (rc == SQLITE_CONSTRAINT_PRIMARYKEY && !file->kind.duplicates) {
    sqlite3_reset(update);
    return RecordOutcome::kDuplicateKey;
  }
  if (rc != SQLITE_DONE) Fail(update, "updating " + file->path);
  bool changed = sqlite3_changes(engine.db) > 0;
  sqlite3_reset(update);
  if (!changed) return RecordOutcome::kNotFound;
  if (moves && file->kind.duplicates) ++file->next_sequence;
  place = target;
  return RecordOutcome::kDone;
}

RecordOutcome DeleteRecord(RecordFileHandle handle, const RecordPlace& place) {
  AttachedFile* file = FileOf(handle);
  if (file == nullptr) return RecordOutcome::kNotOpen;
  RefuseWriteAfterFailedBatch(*file);
  StopWalks();
  sqlite3_stmt* remove = file->remove.get();
  BindKey(remove, 1, place.key);
  sqlite3_bind_int64(remove, 2, place.sequence);
  if (sqlite3_step(remove) != SQLITE_DONE) Fail(remove, "deleting from " + file->path);
  bool changed = sqlite3_changes(engine.db) > 0;
  sqlite3_reset(remove);
  return changed ? RecordOutcome::kDone : RecordOutcome::kNotFound;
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

}  // namespace mxv
