/*
 * Works on the pending transaction file through one shared set of buffers. To read, a caller sets
 * the key, runs an operation, checks record_status and then unpacks; to write, it packs the values
 * before running the operation.
 */
#include "records/transaction_file.h"

#include "records/account_file.h"
#include "records/program_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"

namespace mxv {

TransactionFileState transaction_file;

int OpenTransactionFile() {
  SetKeyBuffer(transaction_file.key_buffer, "");
  return OpenProgramFile(TransactionLayout(), transaction_file.position_block,
                         transaction_file.record_buffer, transaction_file.data_length);
}

// The result lands in record_status, which calls on the other record files set too, so test it
// before the next call on any of them.
void TransactionCall(int op) {
  RecordManagerCall(op, record_status, transaction_file.position_block,
                    transaction_file.record_buffer, transaction_file.data_length,
                    transaction_file.key_buffer, 0);
}

void SetTransactionKey(const std::string& account_no) {
  SetKeyBuffer(transaction_file.key_buffer, account_no);
}

void UnpackTransaction() { UnpackRecord(transaction_file.record_buffer, transaction_file.unpacked); }

void PackTransaction() { PackRecord(transaction_file.unpacked, transaction_file.record_buffer); }

}  // namespace mxv
