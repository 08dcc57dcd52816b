/*
 * Opens the history file, creating it when it is not found, and appends the period file's records
 * to it. Both files have to be open before the copy, which works through their position blocks and
 * passes no record through the program-wide record buffers.
 */
#include "records/history_file.h"

#include "records/account_file.h"
#include "records/period_file.h"
#include "records/program_file.h"
#include "records/record_fields.h"
#include "records/record_manager.h"
#include "store/record_engine.h"

namespace mxv {

HistoryFileState history_file;

int OpenHistoryFile() {
  SetKeyBuffer(history_file.key_buffer, "");
  const RecordLayout& layout = HistoryLayout();
  int status = OpenProgramFile(layout, history_file.position_block, history_file.record_buffer,
                               history_file.data_length);
  // Only a missing file leads to creation; success and every other failure go straight back to the
  // caller.
  if (status != kStatusFileNotFound) return status;
  // A file that appeared meanwhile is opened, or refused, as any other.
  CreateRecordFile(layout.file_name, {layout.record_length, layout.duplicates});
  return OpenProgramFile(layout, history_file.position_block, history_file.record_buffer,
                         history_file.data_length);
}

void HistoryCall(int op) {
  RecordManagerCall(op, record_status, history_file.position_block, history_file.record_buffer,
                    history_file.data_length, history_file.key_buffer, 0);
}

void CopyPeriodToHistory(const std::string& close_date) {
  // Padding to a fixed width gives every appended record the same length, however short close_date
  // is.
  std::string suffix(kCloseDateWidth, ' ');
  WriteText(suffix, 0, kCloseDateWidth, close_date);
  AppendFileRecords(period_file.position_block, history_file.position_block, suffix);
}

}  // namespace mxv
