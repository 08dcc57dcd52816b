#pragma once
// The record store's engine: files of fixed-length records kept in order of a 12-byte key.
// A record file is named by a path, FOLDER/NAME: the table NAME of the folder's one store
// database (MXVAR.DB). A batch commits in that one database with one rollback journal beside
// it, so it lands whole or not at all whatever stops the process, and wherever the folder is
// copied or moved afterwards.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mxv {

inline constexpr int kRecordKeyLength = 12;

// What a record file holds: its record length and whether key 0 may repeat.
struct RecordFileKind {
  int record_length = 0;
  bool duplicates = false;
};

// One open of a record file; 0 is none. Never reused within a run.
using RecordFileHandle = std::uint64_t;

// Key 0 of a record: its first 12 bytes, compared byte by byte.
using RecordKey = std::array<char, kRecordKeyLength>;

// A record's place in its file: its key, then its entry sequence among equal keys.
struct RecordPlace {
  RecordKey key{};
  std::int64_t sequence = 0;
  bool operator==(const RecordPlace&) const = default;
};

// The place before every record whose key is >= key (sequence -1 precedes every sequence);
// the place before key {} (all bytes 0) precedes every record.
inline RecordPlace PlaceBeforeKey(const RecordKey& key) { return {key, -1}; }

enum class RecordOutcome {
  kDone,
  kNotFound,      // no such record (a read found nothing; a write's place holds none)
  kDuplicateKey,  // a second record with the key of a file that allows only one
  kNotOpen,       // the handle is not an open file
  kChanged,       // another program changed or removed the record since this open read it
  kLocked,        // another program's batch holds the record: nothing was written
};

// Creates an empty record file at path (and the folder's store when it has none). False, touching
// nothing, when the store holds a file of that name or the folder's files cannot take it (a
// store or an older-layout file that is not ours or is in use); raises IoFailure when the disk
// fails.
bool CreateRecordFile(const std::string& path, const RecordFileKind& kind);
// True when something is there under path's name: a record file of the folder's store, or any
// file at path itself (such as a record file of the older layout). Raises IoFailure as an
// open does.
bool RecordFileExists(const std::string& path);

// What came of an open: open, no such file, not a record file of ours, held by another
// process, refused because a batch is running, or refused because the folder holds both a
// store and a record file of the older layout (one database per record file).
enum class OpenOutcome { kOpen, kMissing, kForeign, kLocked, kBatchActive, kTwoLayouts };

// An open's outcome, and when open its handle and kind.
struct OpenedRecordFile {
  OpenOutcome outcome = OpenOutcome::kMissing;
  RecordFileHandle handle = 0;
  RecordFileKind kind;
};

// Opens an existing record file of ours (a missing or foreign file is an outcome, not a
// failure) and holds its store exclusively; opening one file twice gives two handles on it. A
// folder of the older layout is first moved into a new store (see older_layout_move.h). A disk
// that is full or may not be written raises IoFailure, with nothing left open.
OpenedRecordFile OpenRecordFile(const std::string& path);
// Ends one open; an unfinished batch ends uncommitted. False when handle is not open.
bool CloseRecordFile(RecordFileHandle handle);
// The kind of an open file; nullptr when handle is not open.
const RecordFileKind* RecordFileKindOf(RecordFileHandle handle);
// Closes every file, rolling back an unfinished batch. Never raises.
void StopRecordEngine();

// The first record placed after 'after' (which may be place itself), copied into the start of
// record (grown to the record length when shorter), its place into place. Read failures
// other than "no such record" raise IoFailure.
RecordOutcome ReadRecordAfter(RecordFileHandle handle, const RecordPlace& after,
                              std::string& record, RecordPlace& place);

// Writes take the record's first record-length bytes (the key is the first 12) and raise
// IoFailure when the store fails; within a batch that failure also rolls the batch back, and
// every later write raises too until the batch is ended or aborted.
// Adds a record after those of equal key; place is where it went.
RecordOutcome InsertRecord(RecordFileHandle handle, std::string_view record, RecordPlace& place);
// Replaces the record at place; place follows it when its key changes.
RecordOutcome UpdateRecord(RecordFileHandle handle, RecordPlace& place, std::string_view record);
// Removes the record at place.
RecordOutcome DeleteRecord(RecordFileHandle handle, const RecordPlace& place);
// Removes every record of the file in one step (within a batch, undone with it); removed is how
// many there were.
RecordOutcome RemoveAllRecords(RecordFileHandle handle, std::int64_t& removed);

// Adds every record of from, in key order, to the end of to's records of equal key, each
// followed by suffix, as one statement; from is left as it was. kNotOpen when either is not
// open or to's records are not from's followed by suffix; raises IoFailure as writes do.
RecordOutcome AppendRecordsTo(RecordFileHandle from, RecordFileHandle to, std::string_view suffix);

// Writes a consistent copy of the store that holds the open file handle to the new database
// file to_path (SQLite's online backup, through the connection that holds the store), synced
// to the disk. False when handle is not open or a batch is running; raises IoFailure when the
// copy cannot be made (to_path is then removed).
bool CopyRecordStore(RecordFileHandle handle, const std::string& to_path);

// The faults SQLite's integrity check finds in the store holding handle, and the records of
// the file whose length or key is not its own; empty when there are none.
std::vector<std::string> RecordStoreFaults(RecordFileHandle handle);

// Starts a batch over every open file; false when one is already running or nothing is open.
enum class BatchStart { kStarted, kAlreadyRunning, kHeldElsewhere };
// kHeldElsewhere: another program runs a batch on the same shared books.
BatchStart BeginRecordBatch();
// Commits the batch; false when none runs or a failure already rolled it back. A commit that
// fails is rolled back and raises IoFailure.
bool EndRecordBatch();
// Rolls the batch back; false when none runs.
bool AbortRecordBatch();

}  // namespace mxv
