#pragma once
// The pending transaction file MXVARTRN.DAT: the charges ("C") and payments ("P") entered.
#include <string>

#include "records/record_tables.h"

namespace mxv {

inline constexpr int kTransactionRecordLength = kTransactionTable.record_length;

// The file's program-wide buffers.
struct TransactionFileState {
  std::string record_buffer = std::string(kTransactionRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(kKeyWidth, ' ');
  int data_length = 0;
  TransactionValues unpacked;
};

extern TransactionFileState transaction_file;

// Opens MXVARTRN.DAT from the current directory; returns the status (0 = open).
int OpenTransactionFile();
// Runs op on the transaction file; the result is in record_status.
void TransactionCall(int op);
// Sets the key buffer to the account number, left-justified, space-padded, cut to the key width.
void SetTransactionKey(const std::string& account_no);
// Record buffer to transaction_file.unpacked (the three amounts decoded).
void UnpackTransaction();
// transaction_file.unpacked to the record buffer (reserved bytes untouched).
void PackTransaction();

}  // namespace mxv
