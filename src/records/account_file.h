#pragma once
// The account file MXVARACT.DAT: 242-byte records keyed (unique) by account number.
#include <string>

#include "records/record_fields.h"

namespace mxv {

inline constexpr int kAccountRecordLength = 242;

// The unpacked account: one working value per record field.
struct AccountValues {
  std::string account_no;  // 12
  std::string name;        // 35
  std::string address_1;   // 35
  std::string address_2;   // 35
  std::string address_3;   // 35
  std::string phone;       // 13
  std::string comments;    // 32
  double period_charges = 0;
  double balance_30 = 0;
  double balance_60 = 0;
  double balance_90 = 0;
  double period_payments = 0;
  std::string tax_code;       // 2
  std::string label_flag;     // 1
  std::string interest_flag;  // 1
};

// The file's program-wide buffers.
struct AccountFileState {
  std::string record_buffer = std::string(kAccountRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(12, ' ');
  int data_length = 0;
  AccountValues unpacked;
};

extern AccountFileState account_file;
extern int record_status;  // the status shared by the three files' calls

// Opens MXVARACT.DAT from the current directory; returns the status (0 = open).
int OpenAccountFile();
// Runs op on the account file; the result is in record_status.
void AccountCall(int op);
// Sets the key buffer to the account number, left-justified, space-padded, cut at 12.
void SetAccountKey(const std::string& account_no);
// Record buffer to account_file.unpacked (flags: only "N" stays "N").
void UnpackAccount();
// account_file.unpacked to the record buffer (reserved byte untouched).
void PackAccount();

// Offsets of the account record's fields.
namespace account_offset {
inline constexpr int kAccountNo = 0, kName = 12, kAddress1 = 47, kAddress2 = 82, kAddress3 = 117,
                     kPhone = 152, kComments = 165, kPeriodCharges = 197, kBalance30 = 205,
                     kBalance60 = 213, kBalance90 = 221, kPeriodPayments = 229, kTaxCode = 237,
                     kLabelFlag = 239, kInterestFlag = 240;
}

}  // namespace mxv
