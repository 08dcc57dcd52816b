#include "store/older_layout_move.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/record_file_format.h"
#include "store/sqlite_access.h"

namespace mxv {

namespace {

std::string In(const std::string& folder, const std::string& name) { return folder + "/" + name; }

struct OlderFile {
  std::string name;
  std::string schema;
  std::int64_t record_length = 0;
  std::int64_t duplicates = 0;
};

// True when the database attached as the file's schema is a record file of the older layout.
bool ReadKind(sqlite3* db, OlderFile& file) {
  const std::string& s = file.schema;
  std::int64_t application_id = 0, format = 0, markers = 0;
  return QueryInt(db, "PRAGMA " + s + ".application_id", application_id) &&
         application_id == kRecordFileApplicationId &&
         QueryInt(db, "PRAGMA " + s + ".user_version", format) && format == kRecordFileFormat &&
         QueryInt(db, "SELECT count(*) FROM " + s + ".mxv_file", markers) && markers == 1 &&
         QueryInt(db, "SELECT record_length FROM " + s + ".mxv_file", file.record_length) &&
         QueryInt(db, "SELECT duplicates FROM " + s + ".mxv_file", file.duplicates) &&
         file.record_length >= kRecordKeyLength && file.record_length <= 65535 &&
         (file.duplicates == 0 || file.duplicates == 1);
}

// The statements that fill the new store, attached as "store", from the older files.
std::string CopyScript(const std::vector<OlderFile>& files) {
  std::string script = "BEGIN;\n" + RecordStoreSchema("store");
  std::int64_t id = 0;
  for (const OlderFile& file : files) {
    ++id;
    const std::string number = std::to_string(id);
    script += "INSERT INTO store.mxv_files VALUES (" + number + ", '" + file.name + "', " +
              std::to_string(file.record_length) + ", " + std::to_string(file.duplicates) +
              ");\n" + RecordTableSchema("store", id, static_cast<int>(file.record_length)) +
              "INSERT INTO store." + RecordTableName(id) + " SELECT key, sequence, record FROM " +
              file.schema + ".records ORDER BY key, sequence;\n" +
              "INSERT INTO store.mxv_moved VALUES ('" + file.name + "');\n";
  }
  return script + "COMMIT;";
}

class Connection {
 public:
  explicit Connection(sqlite3* db) : db_(db) {}
  ~Connection() { sqlite3_close_v2(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_;
};

// Attaches every older file in place and takes it, which rolls back an unfinished batch: a
// batch across several of them is undone in all from the journals beside them.
OpenOutcome TakeOlderFiles(sqlite3* db, const std::string& folder, std::vector<OlderFile>& files,
                           std::optional<IoFailure>& failure) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    OlderFile& file = files[i];
    const std::string path = In(folder, file.name);
    if (i > 0) {
      file.schema = "older" + std::to_string(i);
      Statement attach = Prepare(db, "ATTACH DATABASE ?1 AS " + file.schema);
      if (!attach) return OpenOutcome::kForeign;
      const std::string uri = ExistingFileUri(path);
      sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(attach.get()) != SQLITE_DONE) return OutcomeOfOpenFailure(db, path, failure);
    }
    OpenOutcome taken = TakeDatabase(db, file.schema, path, failure);
    if (taken != OpenOutcome::kOpen) return taken;
    if (!ReadKind(db, file)) return OpenOutcome::kForeign;
  }
  return OpenOutcome::kOpen;
}

void RemoveHalfBuiltStore(const std::string& path) {
  unlink(path.c_str());
  unlink((path + "-journal").c_str());
}

}  // namespace

std::vector<std::string> OlderLayoutFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const char* name : kOlderLayoutFileNames) {
    struct stat status;
    if (stat(In(folder, name).c_str(), &status) == 0 && S_ISREG(status.st_mode))
      names.push_back(name);
  }
  return names;
}

OpenOutcome MoveOlderLayout(const std::string& folder, const std::vector<std::string>& names,
                            std::optional<IoFailure>& failure) {
  std::vector<OlderFile> files;
  for (const std::string& name : names) {
    struct stat status;
    // An empty file is no record file, and opening it would write a database header into it.
    if (stat(In(folder, name).c_str(), &status) != 0 || status.st_size == 0)
      return OpenOutcome::kForeign;
    files.push_back({name, "main"});
  }
  sqlite3* opened = OpenRecordConnection(In(folder, names.front()), failure);
  if (opened == nullptr) return OpenOutcome::kForeign;
  Connection db(opened);
  OpenOutcome taken = TakeOlderFiles(db.get(), folder, files, failure);
  if (taken != OpenOutcome::kOpen) return taken;

  // The store is built under a name of its own and put in place whole, so that a store under
  // its real name is always complete; a half-built one from an earlier try is thrown away.
  const std::string building = In(folder, std::string(kRecordStoreName) + "-new");
  const std::string store = In(folder, kRecordStoreName);
  RemoveHalfBuiltStore(building);
  int fd = open(building.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure.emplace(ErrorNumberOfErrno(errno), "creating " + building);
    return OpenOutcome::kForeign;
  }
  close(fd);
  Statement attach = Prepare(db.get(), "ATTACH DATABASE ?1 AS store");
  const std::string uri = ExistingFileUri(building);
  if (attach) sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
  bool built = attach && sqlite3_step(attach.get()) == SQLITE_DONE &&
               Run(db.get(), "PRAGMA store.journal_mode = DELETE") == SQLITE_OK &&
               Run(db.get(), "PRAGMA store.synchronous = FULL") == SQLITE_OK &&
               Run(db.get(), CopyScript(files)) == SQLITE_OK;
  if (!built) {
    OutcomeOfOpenFailure(db.get(), building, failure);
    if (!failure) failure.emplace(kErrorOther, "building " + building + ": " +
                                                   sqlite3_errmsg(db.get()));
    if (!sqlite3_get_autocommit(db.get())) Run(db.get(), "ROLLBACK");
    RemoveHalfBuiltStore(building);
    return OpenOutcome::kForeign;
  }
  attach.reset();
  // A link never replaces a store that appeared meanwhile.
  const int linked = link(building.c_str(), store.c_str()) == 0 ? 0 : errno;
  unlink(building.c_str());
  if (linked == EEXIST) return OpenOutcome::kTwoLayouts;
  if (linked != 0) {
    failure.emplace(ErrorNumberOfErrno(linked), "putting " + store + " in place");
    return OpenOutcome::kForeign;
  }
  SyncFolder(folder);
  return OpenOutcome::kOpen;
}

}  // namespace mxv
