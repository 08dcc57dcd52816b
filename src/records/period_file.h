#pragma once
// The period file MXVARPRD.DAT: copies of the posted transactions, without the name.
#include <string>

#include "records/record_tables.h"

namespace mxv {

inline constexpr int kPeriodRecordLength = kPeriodTable.record_length;

// The file's program-wide buffers.
struct PeriodFileState {
  std::string record_buffer = std::string(kPeriodRecordLength, ' ');
  std::string position_block = std::string(128, ' ');
  std::string key_buffer = std::string(kKeyWidth, ' ');
  int data_length = 0;
  PeriodValues unpacked;
};

extern PeriodFileState period_file;

// Opens MXVARPRD.DAT from the current directory; returns the status (0 = open).
int OpenPeriodFile();
// Runs op on the period file; the result is in record_status.
void PeriodCall(int op);
// Sets the key buffer to the account number, left-justified, space-padded, cut to the key width.
void SetPeriodKey(const std::string& account_no);
// Record buffer to period_file.unpacked.
void UnpackPeriod();
// Fills the period buffer from transaction_file.unpacked (reserved bytes untouched).
void PackPeriodFromTransaction();

}  // namespace mxv
