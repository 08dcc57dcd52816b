#pragma once
// The period file MXVARPRD.DAT: 100-byte copies of the posted transactions, without the name.
#include <string>

namespace mxv {

inline constexpr int kPeriodRecordLength = 100;

// The unpacked period record.
struct PeriodValues {
  std::string account_no;  // 12
  std::string date;        // 8
  std::string reference;   // 8
  double other_amount = 0;
  std::string description;  // 42
  double amount = 0;
  std::string type;  // 1
  double tax_amount = 0;
  std::string tax_code;  // 2
};

// The file's program-wide buffers.
struct PeriodFileState {
  std::string record_buffer = std::string(kPeriodRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(12, ' ');
  int data_length = 0;
  PeriodValues unpacked;
};

extern PeriodFileState period_file;

// Opens MXVARPRD.DAT from the current directory; returns the status (0 = open).
int OpenPeriodFile();
// Runs op on the period file; the result is in record_status.
void PeriodCall(int op);
// Sets the key buffer to the account number, left-justified, space-padded, cut at 12.
void SetPeriodKey(const std::string& account_no);
// Record buffer to period_file.unpacked.
void UnpackPeriod();
// Fills the period buffer from transaction_file.unpacked (reserved bytes untouched).
void PackPeriodFromTransaction();

// Offsets of the period record's fields.
namespace period_offset {
inline constexpr int kAccountNo = 0, kDate = 12, kReference = 20, kOtherAmount = 28,
                     kDescription = 36, kAmount = 78, kType = 86, kTaxAmount = 87, kTaxCode = 95;
}

}  // namespace mxv
