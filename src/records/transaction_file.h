#pragma once
// The pending transaction file MXVARTRN.DAT: 136-byte charges ("C") and payments ("P").
#include <string>

namespace mxv {

inline constexpr int kTransactionRecordLength = 136;

// The unpacked transaction.
struct TransactionValues {
  std::string account_no;   // 12
  std::string name;         // 35
  std::string date;         // 8, MM-DD-YY
  std::string reference;    // 8
  std::string description;  // 42
  double amount = 0;
  std::string type;  // 1: "C" or "P"
  double tax_amount = 0;
  double other_amount = 0;
  std::string tax_code;  // 2
};

// The file's program-wide buffers.
struct TransactionFileState {
  std::string record_buffer = std::string(kTransactionRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(12, ' ');
  int data_length = 0;
  TransactionValues unpacked;
};

extern TransactionFileState transaction_file;

// Opens MXVARTRN.DAT from the current directory; returns the status (0 = open).
int OpenTransactionFile();
// Runs op on the transaction file; the result is in record_status.
void TransactionCall(int op);
// Sets the key buffer to the account number, left-justified, space-padded, cut at 12.
void SetTransactionKey(const std::string& account_no);
// Record buffer to transaction_file.unpacked (the three amounts decoded).
void UnpackTransaction();
// transaction_file.unpacked to the record buffer (reserved bytes untouched).
void PackTransaction();

// Offsets of the transaction record's fields.
namespace transaction_offset {
inline constexpr int kAccountNo = 0, kName = 12, kDate = 47, kReference = 55, kDescription = 63,
                     kAmount = 105, kType = 113, kTaxAmount = 115, kOtherAmount = 123,
                     kTaxCode = 131;
}

}  // namespace mxv
