#include "store/postgres_engine.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/io_failure.h"
#include "store/binary_array.h"
#include "store/postgres_schema.h"

namespace mxv::postgres_engine {

namespace {

struct ResultClear {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultClear>;

// Reads start with a few rows (a Get Equal wants one) and grow while a walk goes on.
constexpr int kFirstBlock = 16;
constexpr int kLargestBlock = 1024;
// Writes of a batch sent before their answers are collected: few enough that the answers fit
// in the socket's buffers, so neither side waits on the other.
constexpr int kWritesInFlight = 256;
// Rows of a batch's writes to one table held back to go as one statement per kind.
constexpr std::size_t kRowsHeld = 256;
// Entry sequences a batch takes from the server at a time for the records it adds: at first a
// few, then as many as it has taken so far, so that a large batch seldom waits for them.
constexpr std::int64_t kFewestSequencesReserved = 512;
constexpr std::int64_t kMostSequencesReserved = 16384;
// Records a copy into the database sends to one statement.
constexpr std::size_t kCopiedPerStatement = 1000;
// How long a write outside a batch waits for a record another program's batch holds (a posting
// or a close may hold it for minutes) before it is refused, nothing written.
constexpr const char* kLockWait = "SET lock_timeout = '2s'";
// A transaction that waits as long as it must: a batch, a settings change, the views' making.
constexpr const char* kBeginWaiting = "BEGIN; SET LOCAL lock_timeout = 0";

// Record places in file order: key byte by byte, then sequence.
bool Before(const RecordPlace& a, const RecordPlace& b) {
  const int order = std::memcmp(a.key.data(), b.key.data(), kRecordKeyLength);
  return order != 0 ? order < 0 : a.sequence < b.sequence;
}

struct Row {
  RecordPlace place;
  std::int64_t version = 0;
  std::string record;
};

struct PlaceOrder {
  bool operator()(const RecordPlace& a, const RecordPlace& b) const { return Before(a, b); }
};

// Writes of a batch whose outcome is certain, held back to go to their table as one statement
// of many rows per kind. They go inserts first, then updates, then deletes, which keeps their
// effects: an insert takes a place no other write names (a fresh entry sequence), an update is
// never held after a delete (the held writes go first), and the updates of one record are folded
// into one, from where it was to where it ends.
struct HeldWrites {
  struct Insert {
    RecordKey key;
    std::int64_t sequence;
    std::string record;
  };
  struct Update {
    RecordPlace from, to;
    std::string record;
    std::optional<std::int64_t> version;  // checked where it was
    std::int64_t steps = 1;               // updates folded into this one
  };
  struct Delete {
    RecordPlace place;
    std::optional<std::int64_t> version;
  };
  std::vector<Insert> inserts;
  std::vector<Update> updates;
  std::map<RecordPlace, std::size_t, PlaceOrder> update_ending_at;  // index into updates
  std::vector<Delete> deletes;

  std::size_t Rows() const { return inserts.size() + updates.size() + deletes.size(); }
  void Clear() {
    inserts.clear();
    updates.clear();
    update_ending_at.clear();
    deletes.clear();
  }
};

// One record file's table, shared by every open of it.
struct Table {
  std::string file_name;
  std::string statement;  // the prefix of its prepared statements' names
  RecordFileKind kind;
  // Rows read ahead: every record placed after covered_from up to the last row (or, when
  // to_end, up to the end of the file) as this program last saw it.
  bool cached = false;
  RecordPlace covered_from;
  bool to_end = false;
  std::vector<Row> rows;
  int next_block = kFirstBlock;
  HeldWrites held;
};

// One open: the record last read or written through it, with the version it had then.
struct Open {
  Table* table = nullptr;
  std::optional<RecordPlace> place;
  std::int64_t version = 0;
  bool walked = false;  // the last read was one after a place (Get Next)
};

enum class Batch { kNone, kRunning, kFailed };

struct Engine {
  std::string connection;
  PGconn* conn = nullptr;
  std::vector<std::unique_ptr<Table>> tables;
  std::unordered_map<RecordFileHandle, Open> opens;
  RecordFileHandle last_handle = 0;
  Batch batch = Batch::kNone;
  std::string batch_failure;
  bool pipeline = false;
  std::vector<std::int64_t> in_flight;  // the rows each write sent ahead must reach
  std::vector<std::int64_t> sequences;  // reserved for the batch, used from the back
  std::int64_t sequences_reserved = 0;  // by the batch so far
};

Engine engine;

// The parameters of one statement, all sent in binary.
class Params {
 public:
  Params& Bytes(std::string_view bytes) {
    values_[count_] = bytes.data();
    lengths_[count_] = static_cast<int>(bytes.size());
    formats_[count_++] = 1;
    return *this;
  }
  Params& Key(const RecordKey& key) { return Bytes({key.data(), key.size()}); }
  Params& Int(std::int64_t value) {
    auto& bytes = numbers_[count_];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(static_cast<std::uint64_t>(value) >> (56 - 8 * i));
    return Bytes({bytes.data(), bytes.size()});
  }
  Params& Null() {
    values_[count_] = nullptr;
    lengths_[count_] = 0;
    formats_[count_++] = 1;
    return *this;
  }
  Params& OptionalInt(const std::optional<std::int64_t>& value) {
    return value ? Int(*value) : Null();
  }
  int count() const { return count_; }
  const char* const* values() const { return values_.data(); }
  const int* lengths() const { return lengths_.data(); }
  const int* formats() const { return formats_.data(); }

 private:
  static constexpr int kMost = 7;
  int count_ = 0;
  std::array<const char*, kMost> values_{};
  std::array<int, kMost> lengths_{};
  std::array<int, kMost> formats_{};
  std::array<std::array<char, 8>, kMost> numbers_{};
};

std::int64_t IntAt(const PGresult* result, int row, int column) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(PQgetvalue(result, row, column));
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | bytes[i];
  return static_cast<std::int64_t>(value);
}

void ForgetReadAheadOf(Table& table) {
  table.cached = false;
  table.rows.clear();
}

void ForgetReadAhead() {
  for (auto& table : engine.tables) ForgetReadAheadOf(*table);
}

void ForgetReservedSequences() {
  engine.sequences.clear();
  engine.sequences_reserved = 0;
}

void DropHeldWrites() {
  for (auto& table : engine.tables) table->held.Clear();
}

std::string ServerMessage(const PGresult* result) {
  std::string message = result != nullptr ? PQresultErrorMessage(result) : "";
  if (message.empty() && engine.conn != nullptr) message = PQerrorMessage(engine.conn);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

// Leaves pipeline mode, dropping the writes held back and whatever answers are still due; for
// the failure path only.
void AbandonPipeline() {
  DropHeldWrites();
  if (!engine.pipeline) return;
  engine.pipeline = false;
  engine.in_flight.clear();
  if (PQstatus(engine.conn) != CONNECTION_OK) return;
  PQpipelineSync(engine.conn);
  for (int nulls = 0; nulls < 2 * kWritesInFlight + 4;) {
    Result result(PQgetResult(engine.conn));
    if (!result) {
      ++nulls;
      continue;
    }
    if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) break;
  }
  PQexitPipelineMode(engine.conn);
}

void RollBackQuietly() {
  AbandonPipeline();
  if (engine.conn == nullptr || PQstatus(engine.conn) != CONNECTION_OK) return;
  if (PQtransactionStatus(engine.conn) != PQTRANS_IDLE) Result(PQexec(engine.conn, "ROLLBACK"));
}

// Raises the failure; a running batch is rolled back and marked failed, so that nothing after it
// is written outside the batch.
[[noreturn]] void Fail(const std::string& what, const std::string& reason) {
  std::string message = what + ": " + reason;
  if (engine.conn == nullptr || PQstatus(engine.conn) != CONNECTION_OK)
    message = what + ": the connection to the database was lost (" + reason + ")";
  if (engine.batch == Batch::kRunning) {
    engine.batch = Batch::kFailed;
    engine.batch_failure = message;
  }
  ForgetReadAhead();
  ForgetReservedSequences();
  RollBackQuietly();
  throw IoFailure(kErrorOther, message);
}

[[noreturn]] void Fail(const std::string& what, const PGresult* result) {
  Fail(what, ServerMessage(result));
}

// Collects the answers of the writes sent ahead and leaves pipeline mode; a write that failed
// or did not reach every row it was sent for (a record missing or changed) fails the batch.
void Drain() {
  if (!engine.pipeline) return;
  if (PQpipelineSync(engine.conn) != 1) Fail("writing a batch", nullptr);
  std::string failure;
  for (const std::int64_t rows : engine.in_flight) {
    Result result(PQgetResult(engine.conn));
    if (!result) Fail("writing a batch", nullptr);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      if (failure.empty() && status != PGRES_PIPELINE_ABORTED) failure = ServerMessage(result.get());
    } else if (std::strtoll(PQcmdTuples(result.get()), nullptr, 10) != rows && failure.empty()) {
      failure = "a record of the batch was changed by another program";
    }
    while (Result(PQgetResult(engine.conn))) {
    }
  }
  Result sync(PQgetResult(engine.conn));
  const bool synced = sync && PQresultStatus(sync.get()) == PGRES_PIPELINE_SYNC;
  engine.in_flight.clear();
  engine.pipeline = false;
  if (!synced) {
    PQexitPipelineMode(engine.conn);
    Fail("writing a batch", sync.get());
  }
  PQexitPipelineMode(engine.conn);
  if (!failure.empty()) Fail("writing a batch", failure);
}

Result Exec(const std::string& sql) {
  Drain();
  return Result(PQexec(engine.conn, sql.c_str()));
}

void ExecOrFail(const std::string& sql, const std::string& what) {
  Result result = Exec(sql);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(what, result.get());
}

Result ExecPrepared(const std::string& name, const Params& params) {
  Drain();
  return Result(PQexecPrepared(engine.conn, name.c_str(), params.count(), params.values(),
                               params.lengths(), params.formats(), 1));
}

Result ExecParams(const char* sql, const Params& params) {
  Drain();
  return Result(PQexecParams(engine.conn, sql, params.count(), nullptr, params.values(),
                             params.lengths(), params.formats(), 1));
}

// Sends a write of the batch that must reach rows rows, without waiting for its answer.
void SendPrepared(const std::string& name, const Params& params, std::int64_t rows,
                  const std::string& what) {
  if (!engine.pipeline) {
    if (PQenterPipelineMode(engine.conn) != 1) Fail(what, nullptr);
    engine.pipeline = true;
  }
  if (PQsendQueryPrepared(engine.conn, name.c_str(), params.count(), params.values(),
                          params.lengths(), params.formats(), 1) != 1)
    Fail(what, nullptr);
  engine.in_flight.push_back(rows);
  if (engine.in_flight.size() >= kWritesInFlight) Drain();
}

void AddKey(BinaryArray& array, const RecordKey& key) { array.AddBytes({key.data(), key.size()}); }

void AddOptionalInt(BinaryArray& array, const std::optional<std::int64_t>& value) {
  if (value)
    array.AddInt(*value);
  else
    array.AddNull();
}

// Sends the writes held back for the table, one statement per kind, in the order that keeps
// their effects.
void SendHeldWrites(Table& table) {
  HeldWrites& held = table.held;
  if (held.Rows() == 0) return;
  const std::string what = "writing " + table.file_name;
  using Element = BinaryArray::Element;
  if (!held.inserts.empty()) {
    BinaryArray keys(Element::kBytes), sequences(Element::kInt), records(Element::kBytes);
    for (const HeldWrites::Insert& insert : held.inserts) {
      AddKey(keys, insert.key);
      sequences.AddInt(insert.sequence);
      records.AddBytes(insert.record);
    }
    Params params;
    params.Bytes(keys.Encoded()).Bytes(sequences.Encoded()).Bytes(records.Encoded());
    SendPrepared(table.statement + "insert_rows", params, std::ssize(held.inserts), what);
  }
  if (!held.updates.empty()) {
    BinaryArray keys(Element::kBytes), sequences(Element::kInt), new_keys(Element::kBytes),
        new_sequences(Element::kInt), records(Element::kBytes), versions(Element::kInt),
        steps(Element::kInt);
    for (const HeldWrites::Update& update : held.updates) {
      AddKey(keys, update.from.key);
      sequences.AddInt(update.from.sequence);
      AddKey(new_keys, update.to.key);
      new_sequences.AddInt(update.to.sequence);
      records.AddBytes(update.record);
      AddOptionalInt(versions, update.version);
      steps.AddInt(update.steps);
    }
    Params params;
    params.Bytes(keys.Encoded()).Bytes(sequences.Encoded()).Bytes(new_keys.Encoded());
    params.Bytes(new_sequences.Encoded()).Bytes(records.Encoded()).Bytes(versions.Encoded());
    params.Bytes(steps.Encoded());
    SendPrepared(table.statement + "update_rows", params, std::ssize(held.updates), what);
  }
  if (!held.deletes.empty()) {
    BinaryArray keys(Element::kBytes), sequences(Element::kInt), versions(Element::kInt);
    for (const HeldWrites::Delete& removal : held.deletes) {
      AddKey(keys, removal.place.key);
      sequences.AddInt(removal.place.sequence);
      AddOptionalInt(versions, removal.version);
    }
    Params params;
    params.Bytes(keys.Encoded()).Bytes(sequences.Encoded()).Bytes(versions.Encoded());
    SendPrepared(table.statement + "delete_rows", params, std::ssize(held.deletes), what);
  }
  held.Clear();
}

// Runs one of the table's statements, after the writes held back for it.
Result ExecOnTable(Table& table, const char* statement, const Params& params) {
  SendHeldWrites(table);
  return ExecPrepared(table.statement + statement, params);
}

void SendAllHeldWrites() {
  for (auto& table : engine.tables) SendHeldWrites(*table);
}

// Sends the held writes once the table holds enough for a statement.
void SendHeldWritesWhenFull(Table& table) {
  if (table.held.Rows() >= kRowsHeld) SendHeldWrites(table);
}

void HoldInsert(Table& table, const Row& row) {
  table.held.inserts.push_back({row.place.key, row.place.sequence, row.record});
  SendHeldWritesWhenFull(table);
}

// Holds an update of the record at from, which then lies at to with the version checked (when
// there is one); an update of a record a held update left is folded into that one when the
// version it checks is the one that update gives.
void HoldUpdate(Table& table, const RecordPlace& from, const RecordPlace& to,
                std::string_view record, const std::optional<std::int64_t>& version) {
  HeldWrites& held = table.held;
  if (!held.deletes.empty()) SendHeldWrites(table);
  auto ending = held.update_ending_at.find(from);
  if (ending != held.update_ending_at.end()) {
    HeldWrites::Update& earlier = held.updates[ending->second];
    if (!version || (earlier.version && *version == *earlier.version + earlier.steps)) {
      earlier.to = to;
      earlier.record.assign(record);
      ++earlier.steps;
      const std::size_t index = ending->second;
      held.update_ending_at.erase(ending);
      held.update_ending_at[to] = index;
      return;
    }
    SendHeldWrites(table);
  }
  held.update_ending_at[to] = held.updates.size();
  held.updates.push_back({from, to, std::string(record), version, 1});
  SendHeldWritesWhenFull(table);
}

void HoldDelete(Table& table, const RecordPlace& place, const std::optional<std::int64_t>& version) {
  table.held.deletes.push_back({place, version});
  SendHeldWritesWhenFull(table);
}

bool Succeeded(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
}

void IgnoreNotice(void*, const char*) {}

// Connects when not yet connected; a server that cannot be reached raises IoFailure.
void Connect() {
  if (engine.conn != nullptr) return;
  engine.conn = PQconnectdb(engine.connection.c_str());
  if (PQstatus(engine.conn) != CONNECTION_OK) {
    std::string reason = ServerMessage(nullptr);
    PQfinish(engine.conn);
    engine.conn = nullptr;
    throw IoFailure(kErrorOther, "connecting to the database: " + reason);
  }
  // The server's notices would land on the program's screen.
  PQsetNoticeProcessor(engine.conn, IgnoreNotice, nullptr);
  ExecOrFail(kLockWait, "connecting to the database");
}

void Disconnect() {
  engine.opens.clear();
  engine.tables.clear();
  engine.batch = Batch::kNone;
  engine.pipeline = false;
  engine.in_flight.clear();
  ForgetReservedSequences();
  if (engine.conn != nullptr) PQfinish(engine.conn);
  engine.conn = nullptr;
}

Open* OpenOf(RecordFileHandle handle) {
  auto found = engine.opens.find(handle);
  return found == engine.opens.end() ? nullptr : &found->second;
}

RecordKey KeyOfRecord(std::string_view record) {
  RecordKey key;
  key.fill(' ');
  record.copy(key.data(), key.size());
  return key;
}

// Whether the catalogue of record files exists in the database.
bool CatalogueExists() {
  Result result = Exec("SELECT to_regclass('mxv_file') IS NOT NULL");
  if (!Succeeded(result.get()) || PQntuples(result.get()) != 1) Fail("reading the catalogue", result.get());
  return PQgetvalue(result.get(), 0, 0)[0] == 't';
}

// Prepares the table's statements under their names; false when the server refuses them.
bool PrepareStatements(const Table& table, const std::string& identifier) {
  for (const TableStatement& statement : TableStatements(identifier)) {
    Result result(PQprepare(engine.conn, (table.statement + statement.name).c_str(),
                            statement.sql.c_str(), 0, nullptr));
    if (!Succeeded(result.get())) return false;
  }
  return true;
}

// The rows of a read answer, checked against the record length.
void TakeRows(Table& table, const PGresult* result) {
  table.rows.clear();
  const int count = PQntuples(result);
  table.rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    Row row;
    row.place.sequence = IntAt(result, i, 0);
    row.version = IntAt(result, i, 1);
    row.record.assign(PQgetvalue(result, i, 2), PQgetlength(result, i, 2));
    if (static_cast<int>(row.record.size()) != table.kind.record_length)
      Fail("reading " + table.file_name, "a damaged record");
    std::memcpy(row.place.key.data(), row.record.data(), kRecordKeyLength);
    table.rows.push_back(std::move(row));
  }
}

// The row read ahead that answers open's read after 'after', or nullptr; found tells whether
// the rows read ahead settle the answer at all (nullptr with found: no such record).
const Row* AnswerFromReadAhead(const Table& table, const Open& open, const RecordPlace& after,
                               bool& found) {
  found = false;
  if (!table.cached || Before(after, table.covered_from)) return nullptr;
  // A read from a key asks for the file as it is now. A batch, whose rows read are held for it,
  // may take it from what was read before, when it is a record of that very key. Outside a batch
  // only a walk that goes back to the key of the record it has just reached may: it is given
  // that record as the walk saw it, nothing older than what it holds.
  const bool from_key = after.sequence < 0;
  const bool batch = engine.batch == Batch::kRunning;
  if (from_key && !batch && !(open.walked && open.place)) return nullptr;
  auto next = std::upper_bound(table.rows.begin(), table.rows.end(), after,
                               [](const RecordPlace& place, const Row& row) { return Before(place, row.place); });
  if (next == table.rows.end()) {
    found = table.to_end && !from_key;
    return nullptr;
  }
  if (from_key && (batch ? next->place.key != after.key : next->place != *open.place)) return nullptr;
  found = true;
  return &*next;
}

// Keeps the rows read ahead as this program's own writes leave the file.
void ForgetRow(Table& table, const RecordPlace& place) {
  if (!table.cached) return;
  auto at = std::lower_bound(table.rows.begin(), table.rows.end(), place,
                             [](const Row& row, const RecordPlace& p) { return Before(row.place, p); });
  if (at != table.rows.end() && at->place == place) table.rows.erase(at);
}

// The outcome of a write refused because the record is missing, or changed by another program
// when checked is true: what was read ahead of the table is then known to be out of date.
RecordOutcome Refused(Table& table, bool checked) {
  ForgetReadAheadOf(table);
  return checked ? RecordOutcome::kChanged : RecordOutcome::kNotFound;
}

void RememberRow(Table& table, Row row) {
  if (!table.cached || !Before(table.covered_from, row.place)) return;
  if (!table.to_end && (table.rows.empty() || Before(table.rows.back().place, row.place))) return;
  auto at = std::lower_bound(table.rows.begin(), table.rows.end(), row.place,
                             [](const Row& r, const RecordPlace& p) { return Before(r.place, p); });
  table.rows.insert(at, std::move(row));
}

// The entry sequence for a record added to a file with duplicates within a batch.
std::int64_t ReservedSequence() {
  if (engine.sequences.empty()) {
    const std::int64_t wanted =
        std::clamp(engine.sequences_reserved, kFewestSequencesReserved, kMostSequencesReserved);
    Params params;
    params.Int(wanted);
    Result result =
        ExecParams("SELECT nextval('mxv_entry') FROM generate_series(1, $1::int8)", params);
    if (!Succeeded(result.get()) || PQntuples(result.get()) != wanted)
      Fail("numbering new records", result.get());
    for (int i = 0; i < wanted; ++i) engine.sequences.push_back(IntAt(result.get(), i, 0));
    // Used from the back, smallest first, so that the batch's records keep their entry order.
    std::sort(engine.sequences.rbegin(), engine.sequences.rend());
    engine.sequences_reserved += wanted;
  }
  const std::int64_t sequence = engine.sequences.back();
  engine.sequences.pop_back();
  return sequence;
}

bool HasState(const PGresult* result, const char* sqlstate) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  return state != nullptr && std::strcmp(state, sqlstate) == 0;
}

bool IsUniqueViolation(const PGresult* result) { return HasState(result, "23505"); }

// A write outside a batch that gave up waiting for a record another program's batch holds.
bool IsLockWaitOver(const PGresult* result) { return HasState(result, "55P03"); }

void RefuseWriteAfterFailedBatch(const Table& table) {
  if (engine.batch == Batch::kFailed)
    throw IoFailure(kErrorOther, "writing " + table.file_name +
                                     ": the batch was rolled back after a failure (" +
                                     engine.batch_failure + ")");
}

}  // namespace

void UseDatabase(const std::string& connection) {
  StopRecordEngine();
  engine.connection = connection;
}

const std::string& ChosenDatabase() { return engine.connection; }

std::optional<std::string> ReadSetting(const std::string& name) {
  Connect();
  Params params;
  params.Bytes(name);
  Result result = ExecParams(
      "SELECT contents FROM mxv_setting WHERE name = $1::text",
      params);
  // The settings table comes with the first settings written: none yet is no setting.
  if (!Succeeded(result.get())) {
    if (HasState(result.get(), "42P01")) return std::nullopt;
    Fail("reading " + name, result.get());
  }
  if (PQntuples(result.get()) != 1) return std::nullopt;
  return std::string(PQgetvalue(result.get(), 0, 0), PQgetlength(result.get(), 0, 0));
}

void WriteSetting(const std::string& name, std::string_view contents) {
  Connect();
  if (engine.batch == Batch::kNone) ExecOrFail(SettingsSchema(), "writing " + name);
  Params params;
  params.Bytes(name).Bytes(contents);
  Result result = ExecParams(
      "INSERT INTO mxv_setting (name, contents) VALUES ($1::text, $2::bytea)"
      " ON CONFLICT (name) DO UPDATE SET contents = excluded.contents",
      params);
  if (!Succeeded(result.get())) Fail("writing " + name, result.get());
}

void ChangeSetting(const std::string& name,
                   const std::function<std::string(const std::optional<std::string>&)>& change) {
  Connect();
  const std::string what = "writing " + name;
  // Inside a batch the change commits with it.
  const bool own_transaction = engine.batch != Batch::kRunning;
  if (own_transaction) {
    ExecOrFail(SettingsSchema(), what);
    // Waits as long as a batch holds the setting: interest charges and the close change the
    // flags inside theirs, and an entry's flag write must not fail for a long run.
    ExecOrFail(kBeginWaiting, what);
  }
  Params key;
  key.Bytes(name);
  // A row to lock first: two programs' changes then follow one another, the first one too.
  Result made = ExecParams(
      "INSERT INTO mxv_setting (name, contents) VALUES ($1::text, ''::bytea)"
      " ON CONFLICT (name) DO NOTHING RETURNING 1",
      key);
  if (!Succeeded(made.get())) Fail(what, made.get());
  std::optional<std::string> current;
  if (PQntuples(made.get()) == 0) {
    Result read = ExecParams("SELECT contents FROM mxv_setting WHERE name = $1::text FOR UPDATE", key);
    if (!Succeeded(read.get()) || PQntuples(read.get()) != 1) Fail(what, read.get());
    current.emplace(PQgetvalue(read.get(), 0, 0), PQgetlength(read.get(), 0, 0));
  }
  const std::string contents = change(current);
  Params row;
  row.Bytes(name).Bytes(contents);
  Result written = ExecParams("UPDATE mxv_setting SET contents = $2::bytea WHERE name = $1::text", row);
  if (!Succeeded(written.get())) Fail(what, written.get());
  if (own_transaction) ExecOrFail("COMMIT", what);
}

std::int64_t ReadChangeCount(const std::string& name) {
  Connect();
  Params key;
  key.Bytes(name);
  Result result = ExecParams("SELECT changes FROM mxv_change_count WHERE name = $1::text", key);
  if (!Succeeded(result.get())) Fail("reading the changes of " + name, result.get());
  return PQntuples(result.get()) == 1 ? IntAt(result.get(), 0, 0) : 0;
}

void RaiseChangeCount(const std::string& name) {
  Connect();
  Params key;
  key.Bytes(name);
  Result result = ExecParams(
      "INSERT INTO mxv_change_count (name, changes) VALUES ($1::text, 1)"
      " ON CONFLICT (name) DO UPDATE SET changes = mxv_change_count.changes + 1",
      key);
  if (!Succeeded(result.get())) Fail("counting a change of " + name, result.get());
}

namespace {

// Within a transaction that has made the catalogue: makes the empty table of the record file
// name and its catalogue entry; false, making nothing, when either exists already.
bool MakeTable(const std::string& name, const RecordFileKind& kind) {
  const std::string identifier = TableIdentifier(name);
  Params params;
  params.Bytes(name).Bytes(identifier);
  Result exists = ExecParams(
      "SELECT 1 FROM mxv_file WHERE name = $1::text UNION ALL "
      "SELECT 1 WHERE to_regclass($2::text) IS NOT NULL",
      params);
  if (!Succeeded(exists.get())) Fail("creating " + name, exists.get());
  if (PQntuples(exists.get()) > 0) return false;
  ExecOrFail(TableSchema(identifier), "creating " + name);
  Params row;
  row.Bytes(name).Int(kind.record_length).Int(kind.duplicates ? 1 : 0);
  Result added = ExecParams(
      "INSERT INTO mxv_file (name, record_length, duplicates) VALUES ($1::text, $2::int8, $3::int8 = 1)",
      row);
  if (!Succeeded(added.get())) Fail("creating " + name, added.get());
  return true;
}

}  // namespace

bool CreateRecordFile(const std::string& path, const RecordFileKind& kind) {
  const std::optional<std::string> name = RecordFileNameOfPath(path);
  if (!name) throw IoFailure(kErrorOther, "creating " + path + ": not a record file name");
  Connect();
  ExecOrFail("BEGIN", "creating " + *name);
  ExecOrFail(CatalogueSchema(), "creating the catalogue");
  if (!MakeTable(*name, kind)) {
    ExecOrFail("ROLLBACK", "creating " + *name);
    return false;
  }
  ExecOrFail("COMMIT", "creating " + *name);
  return true;
}

namespace {

// Runs make when the database lacks the table or view named, one program at a time (under the
// lock the views have always been made under): every program that opens the books asks, and two
// that find it missing must not both make it.
void MakeWhenMissing(const std::string& relation, const std::string& what,
                     const std::function<void()>& make) {
  Connect();
  Params name;
  name.Bytes(relation);
  const auto missing = [&] {
    Result found = ExecParams("SELECT 1 WHERE to_regclass($1::text) IS NULL", name);
    if (!Succeeded(found.get())) Fail(what, found.get());
    return PQntuples(found.get()) == 1;
  };
  // Looked at first without the lock, which most programs then never wait for.
  if (!missing()) return;
  ExecOrFail(kBeginWaiting, what);
  ExecOrFail("SELECT pg_advisory_xact_lock(hashtext('mxv views ' || current_schema()))", what);
  if (missing()) make();
  ExecOrFail("COMMIT", what);
}

}  // namespace

void CreateRecordView(const std::string& file_name, const std::vector<ViewColumn>& columns) {
  const std::string what = "creating the view of " + file_name;
  const std::string identifier = TableIdentifier(file_name);
  MakeWhenMissing(identifier + "_view", what, [&] {
    ExecOrFail(ViewFunctionsSchema(), what);
    ExecOrFail(ViewSchema(identifier, columns), what);
  });
}

void CreateMissingSettingTables() {
  const std::string what = "creating the settings tables";
  MakeWhenMissing("mxv_change_count", what, [&] { ExecOrFail(SettingsSchema(), what); });
}

std::vector<std::string> CopyIntoDatabase(const std::vector<RecordFileCopy>& files,
                                          const std::vector<SettingCopy>& settings) {
  if (engine.batch != Batch::kNone || !engine.opens.empty())
    throw IoFailure(kErrorOther, "copying into the database: record files are open");
  Connect();
  ExecOrFail("BEGIN", "copying into the database");
  std::vector<std::string> present;
  try {
    ExecOrFail(CatalogueSchema(), "creating the catalogue");
    ExecOrFail(ViewFunctionsSchema(), "creating the views");
    for (const RecordFileCopy& file : files) {
      if (!MakeTable(file.name, file.kind)) {
        present.push_back(file.name);
        continue;
      }
      if (!present.empty()) continue;
      ExecOrFail(ViewSchema(TableIdentifier(file.name), file.view), "creating the view of " + file.name);
      // Many records to a statement, numbered in the order read, so that records of equal key
      // keep their entry order.
      const std::string insert = "INSERT INTO " + TableIdentifier(file.name) +
                                 " (key, sequence, record) SELECT key, nextval('mxv_entry'),"
                                 " record FROM unnest($1::bytea[], $2::bytea[]) AS u(key, record)";
      for (std::size_t first = 0; first < file.records.size(); first += kCopiedPerStatement) {
        const std::size_t end = std::min(file.records.size(), first + kCopiedPerStatement);
        BinaryArray keys(BinaryArray::Element::kBytes), records(BinaryArray::Element::kBytes);
        for (std::size_t i = first; i < end; ++i) {
          const RecordKey key = KeyOfRecord(file.records[i]);
          AddKey(keys, key);
          records.AddBytes(file.records[i]);
        }
        Params params;
        params.Bytes(keys.Encoded()).Bytes(records.Encoded());
        Result added = ExecParams(insert.c_str(), params);
        if (!Succeeded(added.get())) Fail("copying " + file.name, added.get());
      }
    }
    if (!present.empty()) {
      ExecOrFail("ROLLBACK", "copying into the database");
      return present;
    }
    for (const SettingCopy& setting : settings) {
      Params params;
      params.Bytes(setting.name).Bytes(setting.contents);
      Result added = ExecParams(
          "INSERT INTO mxv_setting (name, contents) VALUES ($1::text, $2::bytea)"
          " ON CONFLICT (name) DO UPDATE SET contents = excluded.contents",
          params);
      if (!Succeeded(added.get())) Fail("copying " + setting.name, added.get());
    }
    ExecOrFail("COMMIT", "copying into the database");
  } catch (...) {
    RollBackQuietly();
    throw;
  }
  return present;
}

bool RecordFileExists(const std::string& path) {
  const std::optional<std::string> name = RecordFileNameOfPath(path);
  if (!name) return false;
  Connect();
  if (!CatalogueExists()) return false;
  Params params;
  params.Bytes(*name);
  Result found = ExecParams("SELECT 1 FROM mxv_file WHERE name = $1::text", params);
  if (!Succeeded(found.get())) Fail("looking for " + *name, found.get());
  return PQntuples(found.get()) == 1;
}

OpenedRecordFile OpenRecordFile(const std::string& path) {
  OpenedRecordFile opened;
  if (engine.batch != Batch::kNone) {
    opened.outcome = OpenOutcome::kBatchActive;
    return opened;
  }
  const std::optional<std::string> name = RecordFileNameOfPath(path);
  if (!name) {
    opened.outcome = OpenOutcome::kMissing;
    return opened;
  }
  Connect();
  Table* table = nullptr;
  for (auto& known : engine.tables)
    if (known->file_name == *name) table = known.get();
  if (table == nullptr) {
    if (!CatalogueExists()) {
      opened.outcome = OpenOutcome::kMissing;
      return opened;
    }
    Params params;
    params.Bytes(*name);
    Result found = ExecParams(
        "SELECT record_length::int8, duplicates::int::int8 FROM mxv_file WHERE name = $1::text", params);
    if (!Succeeded(found.get())) Fail("opening " + *name, found.get());
    if (PQntuples(found.get()) != 1) {
      opened.outcome = OpenOutcome::kMissing;
      return opened;
    }
    auto added = std::make_unique<Table>();
    added->file_name = *name;
    added->statement = TableIdentifier(*name) + ".";
    added->kind = {static_cast<int>(IntAt(found.get(), 0, 0)), IntAt(found.get(), 0, 1) == 1};
    if (added->kind.record_length < kRecordKeyLength || added->kind.record_length > 65535 ||
        !PrepareStatements(*added, TableIdentifier(*name))) {
      opened.outcome = OpenOutcome::kForeign;
      return opened;
    }
    engine.tables.push_back(std::move(added));
    table = engine.tables.back().get();
  }
  opened.outcome = OpenOutcome::kOpen;
  opened.handle = ++engine.last_handle;
  opened.kind = table->kind;
  engine.opens[opened.handle].table = table;
  return opened;
}

bool CloseRecordFile(RecordFileHandle handle) {
  if (OpenOf(handle) == nullptr) return false;
  if (engine.batch != Batch::kNone) {
    RollBackQuietly();
    engine.batch = Batch::kNone;
    ForgetReadAhead();
  }
  engine.opens.erase(handle);
  return true;
}

const RecordFileKind* RecordFileKindOf(RecordFileHandle handle) {
  Open* open = OpenOf(handle);
  return open == nullptr ? nullptr : &open->table->kind;
}

void StopRecordEngine() {
  if (engine.conn != nullptr && PQstatus(engine.conn) == CONNECTION_OK) RollBackQuietly();
  Disconnect();
}

RecordOutcome ReadRecordAfter(RecordFileHandle handle, const RecordPlace& after,
                              std::string& record, RecordPlace& place) {
  Open* open = OpenOf(handle);
  if (open == nullptr) return RecordOutcome::kNotOpen;
  Table& table = *open->table;
  bool settled = false;
  const Row* row = AnswerFromReadAhead(table, *open, after, settled);
  if (row == nullptr && !settled) {
    // A walk that runs past what was read ahead reads a larger block next; so does a batch that
    // reads key after key in order (a posting's accounts), its rows locked a block ahead.
    const bool locking = engine.batch == Batch::kRunning;
    const bool onwards = after.sequence >= 0 ||
                         (locking && !table.rows.empty() && Before(table.rows.back().place, after));
    const bool walking = table.cached && onwards;
    table.next_block = walking ? std::min(table.next_block * 4, kLargestBlock) : kFirstBlock;
    Params params;
    params.Key(after.key);
    if (after.sequence >= 0) params.Int(after.sequence);
    params.Int(table.next_block);
    const char* statement = after.sequence < 0 ? (locking ? "from_key_locked" : "from_key")
                                               : (locking ? "after_locked" : "after");
    Result result = ExecOnTable(table, statement, params);
    if (!Succeeded(result.get())) Fail("reading " + table.file_name, result.get());
    TakeRows(table, result.get());
    table.cached = true;
    table.covered_from = after;
    table.to_end = static_cast<int>(table.rows.size()) < table.next_block;
    if (!table.rows.empty()) row = &table.rows.front();
  }
  open->walked = after.sequence >= 0;
  if (row == nullptr) return RecordOutcome::kNotFound;
  const auto length = static_cast<std::size_t>(table.kind.record_length);
  if (record.size() < length) record.resize(length);
  std::memcpy(record.data(), row->record.data(), length);
  place = row->place;
  open->place = row->place;
  open->version = row->version;
  return RecordOutcome::kDone;
}

RecordOutcome InsertRecord(RecordFileHandle handle, std::string_view record, RecordPlace& place) {
  Open* open = OpenOf(handle);
  if (open == nullptr) return RecordOutcome::kNotOpen;
  Table& table = *open->table;
  RefuseWriteAfterFailedBatch(table);
  const std::string_view bytes = record.substr(0, table.kind.record_length);
  Row row;
  row.place.key = KeyOfRecord(bytes);
  row.record.assign(bytes);
  if (engine.batch == Batch::kRunning && table.kind.duplicates) {
    row.place.sequence = ReservedSequence();
    HoldInsert(table, row);
  } else {
    std::optional<std::int64_t> sequence;
    if (!table.kind.duplicates) sequence = 0;
    Params params;
    params.Key(row.place.key).OptionalInt(sequence).Bytes(bytes);
    Result result = ExecOnTable(table, "insert", params);
    if (!Succeeded(result.get())) Fail("inserting into " + table.file_name, result.get());
    if (PQntuples(result.get()) != 1) return RecordOutcome::kDuplicateKey;
    row.place.sequence = IntAt(result.get(), 0, 0);
  }
  place = row.place;
  open->place = row.place;
  open->version = 0;
  open->walked = false;
  RememberRow(table, std::move(row));
  return RecordOutcome::kDone;
}

RecordOutcome UpdateRecord(RecordFileHandle handle, RecordPlace& place, std::string_view record) {
  Open* open = OpenOf(handle);
  if (open == nullptr) return RecordOutcome::kNotOpen;
  Table& table = *open->table;
  RefuseWriteAfterFailedBatch(table);
  const std::string_view bytes = record.substr(0, table.kind.record_length);
  Row row;
  row.place = {KeyOfRecord(bytes), place.sequence};
  row.record.assign(bytes);
  const bool moves = row.place.key != place.key;
  std::optional<std::int64_t> sequence = place.sequence;
  if (moves) sequence = table.kind.duplicates ? std::nullopt : std::optional<std::int64_t>(0);
  const bool batch = engine.batch == Batch::kRunning;
  // A record given a new key in a file of unique keys is checked at once, for a clash.
  const bool send_ahead = batch && (table.kind.duplicates || !moves);
  if (send_ahead && moves) sequence = ReservedSequence();
  // The version it had when this open read it: the update is refused when another program
  // has changed it since.
  std::optional<std::int64_t> version;
  if (open->place == place) version = open->version;
  if (send_ahead) {
    row.place.sequence = *sequence;
    row.version = version.value_or(0) + 1;
    HoldUpdate(table, place, row.place, bytes, version);
  } else {
    Params params;
    params.Key(place.key).Int(place.sequence).Key(row.place.key).OptionalInt(sequence).Bytes(bytes);
    params.OptionalInt(version);
    Result result = ExecOnTable(table, "update", params);
    if (!Succeeded(result.get())) {
      if (!batch && IsUniqueViolation(result.get())) return RecordOutcome::kDuplicateKey;
      if (!batch && IsLockWaitOver(result.get())) return RecordOutcome::kLocked;
      Fail("updating " + table.file_name, result.get());
    }
    if (PQntuples(result.get()) != 1) return Refused(table, version.has_value());
    row.place.sequence = IntAt(result.get(), 0, 0);
    row.version = IntAt(result.get(), 0, 1);
  }
  ForgetRow(table, place);
  place = row.place;
  open->place = row.place;
  open->version = row.version;
  open->walked = false;
  RememberRow(table, std::move(row));
  return RecordOutcome::kDone;
}

RecordOutcome DeleteRecord(RecordFileHandle handle, const RecordPlace& place) {
  Open* open = OpenOf(handle);
  if (open == nullptr) return RecordOutcome::kNotOpen;
  Table& table = *open->table;
  RefuseWriteAfterFailedBatch(table);
  std::optional<std::int64_t> version;
  if (open->place == place) version = open->version;
  if (engine.batch == Batch::kRunning) {
    HoldDelete(table, place, version);
  } else {
    Params params;
    params.Key(place.key).Int(place.sequence).OptionalInt(version);
    Result result = ExecOnTable(table, "delete", params);
    if (!Succeeded(result.get()) && IsLockWaitOver(result.get())) return RecordOutcome::kLocked;
    if (!Succeeded(result.get())) Fail("deleting from " + table.file_name, result.get());
    if (std::strcmp(PQcmdTuples(result.get()), "1") != 0) return Refused(table, version.has_value());
  }
  ForgetRow(table, place);
  open->place.reset();
  return RecordOutcome::kDone;
}

BatchStart BeginRecordBatch() {
  if (engine.conn == nullptr || engine.opens.empty() || engine.batch != Batch::kNone)
    return BatchStart::kAlreadyRunning;
  // A batch waits as long as it must: what holds its records is a moment's write.
  ExecOrFail(kBeginWaiting, "starting a batch");
  // One batch at a time across every program on these books; the server lets go of the lock
  // when the batch ends or its connection goes.
  Result locked = Exec("SELECT pg_try_advisory_xact_lock(hashtext('mxv batch ' || current_schema()))");
  if (!Succeeded(locked.get()) || PQntuples(locked.get()) != 1) Fail("starting a batch", locked.get());
  if (PQgetvalue(locked.get(), 0, 0)[0] != 't') {
    ExecOrFail("ROLLBACK", "starting a batch");
    return BatchStart::kHeldElsewhere;
  }
  ForgetReadAhead();
  engine.batch = Batch::kRunning;
  return BatchStart::kStarted;
}

namespace {

// Ends the program's batch state, whether it runs or failed; true when it was still running.
bool LeaveBatch() {
  const bool running = engine.batch == Batch::kRunning;
  engine.batch = Batch::kNone;
  ForgetReservedSequences();
  ForgetReadAhead();
  return running;
}

}  // namespace

bool EndRecordBatch() {
  if (engine.batch == Batch::kNone) return false;
  if (!LeaveBatch()) return false;
  SendAllHeldWrites();
  Result result = Exec("COMMIT");
  if (!Succeeded(result.get()) || std::strcmp(PQcmdStatus(result.get()), "COMMIT") != 0)
    Fail("committing a batch", result.get());
  return true;
}

bool AbortRecordBatch() {
  if (engine.batch == Batch::kNone) return false;
  if (!LeaveBatch()) return true;
  AbandonPipeline();
  ExecOrFail("ROLLBACK", "rolling back a batch");
  return true;
}

}  // namespace mxv::postgres_engine
