#pragma once
// The one call into the record manager, with the record manager's published operation codes.
#include <string>
#include <string_view>
#include <vector>

namespace mxv {

enum RecordOp : int {
  kOpOpen = 0,
  kOpClose = 1,
  kOpInsert = 2,
  kOpUpdate = 3,
  kOpDelete = 4,
  kOpGetEqual = 5,
  kOpGetNext = 6,
  kOpGetGreaterOrEqual = 9,
  kOpGetFirst = 12,
  kOpBeginTransaction = 19,
  kOpEndTransaction = 20,
  kOpAbortTransaction = 21,
  kOpStop = 25,
  // Ours, beyond the published numbers: removes every record of the file (within a batch,
  // undone with it) and puts how many into the data buffer's first 8 bytes (little-endian);
  // the file's cursor then stands nowhere.
  kOpRemoveAll = 90,
};

// Statuses (the record manager's published numbers). The program tests only for 0; a
// duplicate account number and "no current record" are the write statuses it expects.
inline constexpr int kStatusInvalidOperation = 1;
inline constexpr int kStatusFileNotOpen = 3;
inline constexpr int kStatusKeyNotFound = 4;
inline constexpr int kStatusDuplicateKey = 5;
inline constexpr int kStatusInvalidKeyNumber = 6;
inline constexpr int kStatusNoCurrentRecord = 8;
inline constexpr int kStatusEndOfFile = 9;
inline constexpr int kStatusFileNotFound = 12;
inline constexpr int kStatusShortPositionBlock = 23;
inline constexpr int kStatusNotRecordFile = 30;
inline constexpr int kStatusBatchRunning = 37;
inline constexpr int kStatusNoBatch = 39;
inline constexpr int kStatusRecordChanged = 80;  // changed by another program since it was read
inline constexpr int kStatusRecordLocked = 84;   // held by another program's batch; not written
inline constexpr int kStatusFileLocked = 85;      // also: another program runs a batch
// Ours: the folder holds the record store and record files of the older layout beside it.
inline constexpr int kStatusTwoLayouts = 86;

inline constexpr int kPositionBlockLength = 128;

// Runs op on the file whose 128-byte position block is given. status 0 is success.
// Open: key_buffer holds the file name, taken as DOS takes it (see DosFileName); data_length
// is 0 in and the record length out; a disk that is full or may not be written raises IoFailure
// rather than calling the file missing. Reads copy the record into data_buffer and its key into
// key_buffer; writes take it from data_buffer. Unexpected write failures raise IoFailure (a
// duplicate account number and "no current record" are statuses), and so do read failures
// other than "no such record". Begin (19), End (20) and Abort (21) make one batch of every
// write between them, across all open files; Close and Stop end a batch uncommitted.
void RecordManagerCall(int op, int& status, std::string& position_block, std::string& data_buffer,
                       int& data_length, std::string& key_buffer, int key_number);

// Adds every record of the file of from_block to the file of to_block, each followed by suffix
// (a history record is its period record and the close date), as one write inside the running
// batch; the source is left as it was. Failures raise IoFailure, as every unexpected write
// failure does, and so do files that do not fit together.
void AppendFileRecords(const std::string& from_block, const std::string& to_block,
                       std::string_view suffix);

// A consistent copy of the store of the file of position_block into the new file to_path,
// synced; raises IoFailure when it cannot be made (nothing is left at to_path).
void CopyStoreOf(const std::string& position_block, const std::string& to_path);

// The faults of the file of position_block and its store: the engine's integrity check, and
// records that are not of the file's length; empty when it is sound.
std::vector<std::string> FaultsOfFile(const std::string& position_block);

// Open (operation 0) of the file at path exactly as given, for the record-file utility.
void OpenRecordPath(int& status, std::string& position_block, int& data_length,
                    const std::string& path);

}  // namespace mxv
