#include "records/transaction_file.h"

#include "records/account_file.h"
#include "records/program_file.h"
#include "records/record_manager.h"

namespace mxv {

TransactionFileState transaction_file;

int OpenTransactionFile() {
  SetKeyBuffer(transaction_file.key_buffer, "");
  return OpenProgramFile(TransactionLayout(), transaction_file.position_block,
                         transaction_file.record_buffer, transaction_file.data_length);
}

void TransactionCall(int op) {
  RecordManagerCall(op, record_status, transaction_file.position_block,
                    transaction_file.record_buffer, transaction_file.data_length,
                    transaction_file.key_buffer, 0);
}

void SetTransactionKey(const std::string& account_no) {
  SetKeyBuffer(transaction_file.key_buffer, account_no);
}

void UnpackTransaction() {
  namespace at = transaction_offset;
  const std::string& b = transaction_file.record_buffer;
  TransactionValues& t = transaction_file.unpacked;
  t.account_no = ReadText(b, at::kAccountNo, 12);
  t.name = ReadText(b, at::kName, 35);
  t.date = ReadText(b, at::kDate, 8);
  t.reference = ReadText(b, at::kReference, 8);
  t.description = ReadText(b, at::kDescription, 42);
  t.amount = ReadDouble(b, at::kAmount);
  t.type = ReadText(b, at::kType, 1);
  t.tax_amount = ReadDouble(b, at::kTaxAmount);
  t.other_amount = ReadDouble(b, at::kOtherAmount);
  t.tax_code = ReadText(b, at::kTaxCode, 2);
}

void PackTransaction() {
  namespace at = transaction_offset;
  std::string& b = transaction_file.record_buffer;
  const TransactionValues& t = transaction_file.unpacked;
  WriteText(b, at::kAccountNo, 12, t.account_no);
  WriteText(b, at::kName, 35, t.name);
  WriteText(b, at::kDate, 8, t.date);
  WriteText(b, at::kReference, 8, t.reference);
  WriteText(b, at::kDescription, 42, t.description);
  WriteDouble(b, at::kAmount, t.amount);
  WriteText(b, at::kType, 1, t.type);
  WriteDouble(b, at::kTaxAmount, t.tax_amount);
  WriteDouble(b, at::kOtherAmount, t.other_amount);
  WriteText(b, at::kTaxCode, 2, t.tax_code);
}

}  // namespace mxv
