#pragma once
// The history file MXVARHST.DAT: the period records of every closed period, each with the date
// of the close that moved it there.
#include <string>

#include "records/record_tables.h"

namespace mxv {

inline constexpr int kHistoryRecordLength = kHistoryTable.record_length;

// The file's program-wide buffers.
struct HistoryFileState {
  std::string record_buffer = std::string(kHistoryRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(kKeyWidth, ' ');
  int data_length = 0;
  HistoryValues unpacked;
};

extern HistoryFileState history_file;

// Opens MXVARHST.DAT from the current directory, first making it empty when the folder's store
// lacks it (a folder of the earlier version); returns the status (0 = open).
int OpenHistoryFile();
// Runs op on the history file; the result is in record_status.
void HistoryCall(int op);
// Adds every period record, followed by close_date (MM-DD-YYYY), to the history in one write of
// the running batch; the period file is left as it was. Failures raise IoFailure.
void CopyPeriodToHistory(const std::string& close_date);

}  // namespace mxv
