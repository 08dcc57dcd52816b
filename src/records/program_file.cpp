/*
 * Opens a record file through the record manager and accepts it only when the record length it
 * reports is the layout's, so field offsets are not applied to records of another size. The
 * outcome stays in the shared record_status as well as being returned.
 */
#include "records/program_file.h"

#include "store/record_engine.h"
#include "records/account_file.h"
#include "records/record_fields.h"
#include "records/record_manager.h"
#include "records/record_tables.h"

namespace mxv {

int OpenProgramFile(const RecordLayout& layout, std::string& position_block,
                    std::string& record_buffer, int& data_length) {
  record_buffer.assign(layout.record_length, ' ');
  position_block.assign(kPositionBlockLength, ' ');
  data_length = 0;
  std::string name = std::string(layout.file_name) + "0";
  RecordManagerCall(kOpOpen, record_status, position_block, record_buffer, data_length, name, 0);
  // The close reports into close_status, so its result cannot be taken for the open's; the refusal
  // then replaces the 0 in record_status.
  if (record_status == 0 && data_length != layout.record_length) {
    int close_status = 0;
    RecordManagerCall(kOpClose, close_status, position_block, record_buffer, data_length, name, 0);
    data_length = 0;
    record_status = kStatusNotRecordFile;
  }
  return record_status;
}

// The store keys every record by the bytes the tables give the account number.
static_assert(kKeyWidth == kRecordKeyLength);

void SetKeyBuffer(std::string& key_buffer, const std::string& account_no) {
  key_buffer.assign(kKeyWidth, ' ');
  WriteText(key_buffer, 0, kKeyWidth, account_no);
}

}  // namespace mxv
