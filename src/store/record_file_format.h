#pragma once
// How a record file lies in its SQLite database: what marks it as ours and its two tables.
#include <cstdint>
#include <string>

namespace mxv {

// The database header's application id of a record file ("MXVR").
inline constexpr std::int32_t kRecordFileApplicationId = 0x4D585652;
// The database header's user version: the layout below.
inline constexpr int kRecordFileFormat = 1;

// The statements that make an empty record file of the given kind, as one script.
std::string RecordFileSchema(int record_length, bool duplicates);

}  // namespace mxv
