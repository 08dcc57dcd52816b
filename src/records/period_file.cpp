/*
 * Keeps the period file's buffers and fills its record from the pending transaction. To post one,
 * the transaction is unpacked first, then packed here, the key is set and PeriodCall inserts it.
 */
#include "records/period_file.h"

#include "records/account_file.h"
#include "records/program_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv {

PeriodFileState period_file;

int OpenPeriodFile() {
  SetKeyBuffer(period_file.key_buffer, "");
  return OpenProgramFile(PeriodLayout(), period_file.position_block, period_file.record_buffer,
                         period_file.data_length);
}

void PeriodCall(int op) {
  RecordManagerCall(op, record_status, period_file.position_block, period_file.record_buffer,
                    period_file.data_length, period_file.key_buffer, 0);
}

void SetPeriodKey(const std::string& account_no) {
  SetKeyBuffer(period_file.key_buffer, account_no);
}

void UnpackPeriod() { UnpackRecord(period_file.record_buffer, period_file.unpacked); }

// Bypasses period_file.unpacked, which still holds whatever UnpackPeriod last put there.
void PackPeriodFromTransaction() {
  PackRecordFrom<PeriodValues>(transaction_file.unpacked, period_file.record_buffer);
}

}  // namespace mxv
