#pragma once
// The account file MXVARACT.DAT: one record per customer, keyed (unique) by account number.
#include <string>

#include "records/record_tables.h"

namespace mxv {

inline constexpr int kAccountRecordLength = kAccountTable.record_length;

// The file's program-wide buffers.
struct AccountFileState {
  std::string record_buffer = std::string(kAccountRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(kKeyWidth, ' ');
  int data_length = 0;
  AccountValues unpacked;
};

extern AccountFileState account_file;
extern int record_status;  // the status shared by the three files' calls

// Opens MXVARACT.DAT from the current directory; returns the status (0 = open).
int OpenAccountFile();
// Runs op on the account file; the result is in record_status.
void AccountCall(int op);
// Sets the key buffer to the account number, left-justified, space-padded, cut to the key width.
void SetAccountKey(const std::string& account_no);
// Record buffer to account_file.unpacked (flags: only "N" stays "N").
void UnpackAccount();
// account_file.unpacked to the record buffer (reserved byte untouched).
void PackAccount();

}  // namespace mxv
