#pragma once
// The record engine on SQLite, the embedded default: the operations of record_engine.h, with
// their contracts, which record_engine_choice.cpp hands here when no database server is chosen.
#include <string>
#include <string_view>
#include <vector>

#include "store/record_engine.h"

namespace mxv::sqlite_engine {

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
RecordOutcome RemoveAllRecords(RecordFileHandle handle, std::int64_t& removed);
bool BeginRecordBatch();
bool EndRecordBatch();
bool AbortRecordBatch();
RecordOutcome AppendRecordsTo(RecordFileHandle from, RecordFileHandle to, std::string_view suffix);
bool CopyRecordStore(RecordFileHandle handle, const std::string& to_path);
std::vector<std::string> RecordStoreFaults(RecordFileHandle handle);

}  // namespace mxv::sqlite_engine
