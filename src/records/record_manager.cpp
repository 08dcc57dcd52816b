/*
 * Carries out the numbered record-manager operations on top of the record engine. Between calls a
 * file's state lives in the caller's position block: RecordManagerCall unpacks it into a Cursor,
 * lets Read or Write move that cursor and packs it back, so the block from the open must go into
 * later calls on the file. Batch operations and Stop act on the engine as a whole and need no open
 * file. Expected outcomes come back as a status, while writing through a block without an open
 * file raises IoFailure.
 */
#include "records/record_manager.h"

#include <cstring>
#include <string_view>

#include "platform/io_failure.h"
#include "store/record_engine.h"
#include "records/dos_file_name.h"
#include "records/record_fields.h"

namespace mxv {

namespace {

// Where a file's cursor stands.
enum class Standing : char {
  kNowhere = '0',       // after the open or a read that found nothing
  kOnRecord = 'R',      // on the record last read or written
  kAfterDeleted = 'D',  // where the deleted record was: Get Next goes on from there
};

// The position block holds our mark, the open's handle, the standing and the record's place.
constexpr std::string_view kBlockMark = "MXVR";
// Each offset is the one before plus its width: mark 0 to 3, handle 4 to 11, standing 12, key 13
// to 24, sequence 25 to 32. A change to one width moves all that follow, and kCursorEnd with them.
constexpr int kHandleAt = 4, kStandingAt = 12, kKeyAt = 13, kSequenceAt = 25, kCursorEnd = 33;

struct Cursor {
  RecordFileHandle handle = 0;
  Standing standing = Standing::kNowhere;
  RecordPlace place;
};

// Both take a block of at least kPositionBlockLength bytes and a 12-byte key.
bool ReadCursor(const std::string& block, Cursor& cursor) {
  // A block that was never opened, or that Close has blanked, lacks the mark; cursor then keeps
  // its defaults.
  if (std::memcmp(block.data(), kBlockMark.data(), kBlockMark.size()) != 0) return false;
  cursor.handle = ReadUint64(block, kHandleAt);
  cursor.standing = static_cast<Standing>(block[kStandingAt]);
  std::memcpy(cursor.place.key.data(), block.data() + kKeyAt, kRecordKeyLength);
  cursor.place.sequence = static_cast<std::int64_t>(ReadUint64(block, kSequenceAt));
  return true;
}

void WriteCursor(std::string& block, const Cursor& cursor) {
  std::memcpy(block.data(), kBlockMark.data(), kBlockMark.size());
  WriteUint64(block, kHandleAt, cursor.handle);
  block[kStandingAt] = static_cast<char>(cursor.standing);
  std::memcpy(block.data() + kKeyAt, cursor.place.key.data(), kRecordKeyLength);
  WriteUint64(block, kSequenceAt, static_cast<std::uint64_t>(cursor.place.sequence));
}

// The 12-byte key a key buffer holds (a shorter buffer counts as padded with blanks).
RecordKey KeyOf(const std::string& key_buffer) {
  RecordKey key;
  key.fill(' ');
  // The copy stops at the shorter of the two: "A1" becomes A1 and ten blanks, and a longer buffer
  // is cut to 12 characters.
  key_buffer.copy(key.data(), key.size());
  return key;
}

// Turns each kind of read into one question to the engine: which record comes first after a given
// place. Get First and the keyed reads start just before a key, Get Next at the cursor's own
// place.
void Read(int op, int& status, Cursor& cursor, int length, std::string& data_buffer,
          std::string& key_buffer) {
  RecordPlace after;
  if (op == kOpGetFirst) {
    after = PlaceBeforeKey({});
  } else if (op == kOpGetEqual || op == kOpGetGreaterOrEqual) {
    after = PlaceBeforeKey(KeyOf(key_buffer));
  } else if (cursor.standing == Standing::kNowhere) {
    status = kStatusNoCurrentRecord;
    return;
  } else {
    after = cursor.place;
  }
  // Get Equal reads aside: when it finds another key, the caller's buffer stays as it was.
  static std::string aside;
  std::string& record = op == kOpGetEqual ? aside : data_buffer;
  RecordOutcome outcome = ReadRecordAfter(cursor.handle, after, record, cursor.place);
  // The first record from the asked key on may carry a later key, which for Get Equal is a miss:
  // asked for B with only A and C stored, it finds C and answers status 4. A miss also clears the
  // standing, so a Get Next after it gets status 8 instead of going on from C.
  if (outcome != RecordOutcome::kDone || (op == kOpGetEqual && cursor.place.key != after.key)) {
    cursor.standing = Standing::kNowhere;
    status = op == kOpGetEqual ? kStatusKeyNotFound : kStatusEndOfFile;
    return;
  }
  // A data buffer shorter than the record grows to its length; in a longer one the bytes past the
  // record stay.
  if (op == kOpGetEqual) data_buffer.replace(0, length, aside, 0, length);
  if (key_buffer.size() < kRecordKeyLength) key_buffer.resize(kRecordKeyLength);
  std::memcpy(key_buffer.data(), cursor.place.key.data(), kRecordKeyLength);
  cursor.standing = Standing::kOnRecord;
  status = 0;
}

// Translates an engine outcome into a status; kNotOpen has none and leaves the switch for the
// throw.
int StatusOfWrite(RecordOutcome outcome) {
  switch (outcome) {
    case RecordOutcome::kDone:
      return 0;
    case RecordOutcome::kDuplicateKey:
      return kStatusDuplicateKey;
    case RecordOutcome::kNotFound:
      return kStatusNoCurrentRecord;
    case RecordOutcome::kChanged:
      return kStatusRecordChanged;
    case RecordOutcome::kLocked:
      return kStatusRecordLocked;
    case RecordOutcome::kNotOpen:
      break;
  }
  throw IoFailure(kErrorOther, "writing a record file that is not open");
}

void Write(int op, int& status, Cursor& cursor, std::string_view record) {
  if (op == kOpInsert) {
    RecordPlace place;
    status = StatusOfWrite(InsertRecord(cursor.handle, record, place));
    // A refused insert leaves the cursor as it was, so after a duplicate key Get Next still goes
    // on from the earlier record.
    if (status == 0) cursor = {cursor.handle, Standing::kOnRecord, place};
  } else if (cursor.standing != Standing::kOnRecord) {
    // After a delete the standing is kAfterDeleted, so a second Delete or an Update stops here,
    // while Get Next still works. With A, B and C stored and B just deleted, Get Next reads C.
    status = kStatusNoCurrentRecord;
  } else if (op == kOpUpdate) {
    status = StatusOfWrite(UpdateRecord(cursor.handle, cursor.place, record));
  } else {
    status = StatusOfWrite(DeleteRecord(cursor.handle, cursor.place));
    if (status == 0) cursor.standing = Standing::kAfterDeleted;
  }
}

}  // namespace

// Only a successful open writes the block and data_length. The new cursor stands nowhere, so a Get
// Next needs another read or an insert before it.
void OpenRecordPath(int& status, std::string& position_block, int& data_length,
                    const std::string& path) {
  if (position_block.size() < kPositionBlockLength) {
    status = kStatusShortPositionBlock;
    return;
  }
  OpenedRecordFile opened = OpenRecordFile(path);
  switch (opened.outcome) {
    case OpenOutcome::kOpen:
      WriteCursor(position_block, {opened.handle, Standing::kNowhere, {}});
      data_length = opened.kind.record_length;
      status = 0;
      return;
    case OpenOutcome::kMissing:
      status = kStatusFileNotFound;
      return;
    case OpenOutcome::kForeign:
      status = kStatusNotRecordFile;
      return;
    case OpenOutcome::kLocked:
      status = kStatusFileLocked;
      return;
    case OpenOutcome::kBatchActive:
      status = kStatusBatchRunning;
      return;
    case OpenOutcome::kTwoLayouts:
      status = kStatusTwoLayouts;
      return;
  }
}

void RecordManagerCall(int op, int& status, std::string& position_block, std::string& data_buffer,
                       int& data_length, std::string& key_buffer, int key_number) {
  // Checked ahead of the switch, so even Stop and the batch operations need a block of full
  // length, though they do not read it.
  if (position_block.size() < kPositionBlockLength) {
    status = kStatusShortPositionBlock;
    return;
  }
  switch (op) {
    case kOpOpen:
      OpenRecordPath(status, position_block, data_length, DosFileName(key_buffer));
      return;
    case kOpStop:
      StopRecordEngine();
      status = 0;
      return;
    case kOpBeginTransaction:
      switch (BeginRecordBatch()) {
        case BatchStart::kStarted: status = 0; break;
        case BatchStart::kAlreadyRunning: status = kStatusBatchRunning; break;
        case BatchStart::kHeldElsewhere: status = kStatusFileLocked; break;
      }
      return;
    case kOpEndTransaction:
      status = EndRecordBatch() ? 0 : kStatusNoBatch;
      return;
    case kOpAbortTransaction:
      status = AbortRecordBatch() ? 0 : kStatusNoBatch;
      return;
    default:
      break;
  }
  const bool writes = op == kOpInsert || op == kOpUpdate || op == kOpDelete;
  const bool reads = op == kOpGetEqual || op == kOpGetNext || op == kOpGetGreaterOrEqual ||
                     op == kOpGetFirst;
  Cursor cursor;
  const RecordFileKind* kind =
      ReadCursor(position_block, cursor) ? RecordFileKindOf(cursor.handle) : nullptr;
  if (kind == nullptr) {
    // Called for its throw: an Insert, Update or Delete ends here with IoFailure, and other
    // operations get status 3.
    if (writes) StatusOfWrite(RecordOutcome::kNotOpen);
    status = kStatusFileNotOpen;
    return;
  }
  if (op == kOpClose) {
    CloseRecordFile(cursor.handle);
    // Blanking the mark makes later calls on this block find no open file until it is opened
    // again.
    position_block.replace(0, kCursorEnd, kCursorEnd, ' ');
    status = 0;
    return;
  }
  const int length = kind->record_length;
  if (op == kOpRemoveAll) {
    std::int64_t removed = 0;
    StatusOfWrite(RemoveAllRecords(cursor.handle, removed));
    if (data_buffer.size() < 8) data_buffer.resize(8);
    WriteUint64(data_buffer, 0, static_cast<std::uint64_t>(removed));
    cursor.standing = Standing::kNowhere;
    status = 0;
  } else if (writes) {
    if (data_buffer.size() < static_cast<std::size_t>(length))
      throw IoFailure(kErrorOther, "writing a record from a buffer shorter than the record");
    Write(op, status, cursor, std::string_view(data_buffer).substr(0, length));
  } else if (!reads) {
    status = kStatusInvalidOperation;
    return;
  } else if ((key_number & 0xff) != 0) {
    // Only the low byte of the key number counts: 256 passes as key 0, while 1 is refused.
    status = kStatusInvalidKeyNumber;
    return;
  } else {
    Read(op, status, cursor, length, data_buffer, key_buffer);
  }
  // Reached after failed reads and writes too, since a miss must leave its cleared standing in the
  // block. The two refusals above return earlier and keep the block unchanged.
  WriteCursor(position_block, cursor);
  if (status == 0) data_length = length;
}

namespace {

// Gives 0, the handle of an unfilled Cursor, for a block that is too short or has no mark.
RecordFileHandle HandleOf(const std::string& block) {
  Cursor cursor;
  if (block.size() < kPositionBlockLength || !ReadCursor(block, cursor)) return 0;
  return cursor.handle;
}

}  // namespace

// Any outcome but kDone raises here, even those that are plain statuses for a single write, such
// as a duplicate key. Both blocks are read only, so neither file's cursor moves.
void AppendFileRecords(const std::string& from_block, const std::string& to_block,
                       std::string_view suffix) {
  if (AppendRecordsTo(HandleOf(from_block), HandleOf(to_block), suffix) != RecordOutcome::kDone)
    throw IoFailure(kErrorOther, "moving records between files that are not open or do not fit");
}

void CopyStoreOf(const std::string& position_block, const std::string& to_path) {
  if (!CopyRecordStore(HandleOf(position_block), to_path))
    throw IoFailure(kErrorOther, "copying the record store: the file is not open or a batch runs");
}

std::vector<std::string> FaultsOfFile(const std::string& position_block) {
  return RecordStoreFaults(HandleOf(position_block));
}

}  // namespace mxv
