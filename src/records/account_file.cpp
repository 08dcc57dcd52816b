/*
 * Keeps the account file's buffers and hands them to the record manager. A read by key sets the
 * key, calls, tests record_status and then unpacks; a write packs before the call.
 */
#include "records/account_file.h"

#include "records/program_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"

namespace mxv {

AccountFileState account_file;
// History and period calls overwrite it too, so test it before the next call.
int record_status = 0;

int OpenAccountFile() {
  SetKeyBuffer(account_file.key_buffer, "");
  return OpenProgramFile(AccountLayout(), account_file.position_block, account_file.record_buffer,
                         account_file.data_length);
}

void AccountCall(int op) {
  RecordManagerCall(op, record_status, account_file.position_block, account_file.record_buffer,
                    account_file.data_length, account_file.key_buffer, 0);
}

void SetAccountKey(const std::string& account_no) {
  SetKeyBuffer(account_file.key_buffer, account_no);
}

void UnpackAccount() { UnpackRecord(account_file.record_buffer, account_file.unpacked); }

void PackAccount() { PackRecord(account_file.unpacked, account_file.record_buffer); }

}  // namespace mxv
