#include "records/period_file.h"

#include "records/account_file.h"
#include "records/program_file.h"
#include "records/record_manager.h"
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

void UnpackPeriod() {
  namespace at = period_offset;
  const std::string& b = period_file.record_buffer;
  PeriodValues& p = period_file.unpacked;
  p.account_no = ReadText(b, at::kAccountNo, 12);
  p.date = ReadText(b, at::kDate, 8);
  p.reference = ReadText(b, at::kReference, 8);
  p.other_amount = ReadDouble(b, at::kOtherAmount);
  p.description = ReadText(b, at::kDescription, 42);
  p.amount = ReadDouble(b, at::kAmount);
  p.type = ReadText(b, at::kType, 1);
  p.tax_amount = ReadDouble(b, at::kTaxAmount);
  p.tax_code = ReadText(b, at::kTaxCode, 2);
}

void PackPeriodFromTransaction() {
  namespace at = period_offset;
  std::string& b = period_file.record_buffer;
  const TransactionValues& t = transaction_file.unpacked;
  WriteText(b, at::kAccountNo, 12, t.account_no);
  WriteText(b, at::kDate, 8, t.date);
  WriteText(b, at::kReference, 8, t.reference);
  WriteDouble(b, at::kOtherAmount, t.other_amount);
  WriteText(b, at::kDescription, 42, t.description);
  WriteDouble(b, at::kAmount, t.amount);
  WriteText(b, at::kType, 1, t.type);
  WriteDouble(b, at::kTaxAmount, t.tax_amount);
  WriteText(b, at::kTaxCode, 2, t.tax_code);
}

}  // namespace mxv
