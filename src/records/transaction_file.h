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

struct TransactionFileState {
  std::string record_buffer = std::string(kTransactionRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(12, ' ');
  int data_length = 0;
  TransactionValues unpacked;
};

extern TransactionFileState transaction_file;

// Opens MXVARTRN.DAT; returns the status.
int OpenTransactionFile();
// Runs op on the transaction file; the result is in record_status.
void TransactionCall(int op);
void SetTransactionKey(const std::string& account_no);
void UnpackTransaction();
void PackTransaction();

namespace transaction_offset {
inline constexpr int kAccountNo = 0, kName = 12, kDate = 47, kReference = 55, kDescription = 63,
                     kAmount = 105, kType = 113, kTaxAmount = 115, kOtherAmount = 123,
                     kTaxCode = 131;
}

}  // namespace mxv
