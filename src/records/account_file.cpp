#include "records/account_file.h"

#include "records/program_file.h"
#include "records/record_manager.h"

namespace mxv {

AccountFileState account_file;
int record_status = 0;

int OpenAccountFile() {
  SetKeyBuffer(account_file.key_buffer, "");
  return OpenProgramFile(AccountLayout(), account_file.position_block, account_file.record_buffer,
                         account_file.data_length);
}

void AccountCall(int op) {
  RecordManagerCall(op, record_status, account_file.position_block, account_file.record_buffer,
                    account_file.data_length, account_file.key_buffer, 0);
}

void SetAccountKey(const std::string& account_no) {
  SetKeyBuffer(account_file.key_buffer, account_no);
}

void UnpackAccount() {
  namespace at = account_offset;
  const std::string& b = account_file.record_buffer;
  AccountValues& a = account_file.unpacked;
  a.account_no = ReadText(b, at::kAccountNo, 12);
  a.name = ReadText(b, at::kName, 35);
  a.address_1 = ReadText(b, at::kAddress1, 35);
  a.address_2 = ReadText(b, at::kAddress2, 35);
  a.address_3 = ReadText(b, at::kAddress3, 35);
  a.phone = ReadText(b, at::kPhone, 13);
  a.comments = ReadText(b, at::kComments, 32);
  a.period_charges = ReadDouble(b, at::kPeriodCharges);
  a.balance_30 = ReadDouble(b, at::kBalance30);
  a.balance_60 = ReadDouble(b, at::kBalance60);
  a.balance_90 = ReadDouble(b, at::kBalance90);
  a.period_payments = ReadDouble(b, at::kPeriodPayments);
  a.tax_code = ReadText(b, at::kTaxCode, 2);
  a.label_flag = ReadFlag(b, at::kLabelFlag);
  a.interest_flag = ReadFlag(b, at::kInterestFlag);
}

void PackAccount() {
  namespace at = account_offset;
  std::string& b = account_file.record_buffer;
  const AccountValues& a = account_file.unpacked;
  WriteText(b, at::kAccountNo, 12, a.account_no);
  WriteText(b, at::kName, 35, a.name);
  WriteText(b, at::kAddress1, 35, a.address_1);
  WriteText(b, at::kAddress2, 35, a.address_2);
  WriteText(b, at::kAddress3, 35, a.address_3);
  WriteText(b, at::kPhone, 13, a.phone);
  WriteText(b, at::kComments, 32, a.comments);
  WriteDouble(b, at::kPeriodCharges, a.period_charges);
  WriteDouble(b, at::kBalance30, a.balance_30);
  WriteDouble(b, at::kBalance60, a.balance_60);
  WriteDouble(b, at::kBalance90, a.balance_90);
  WriteDouble(b, at::kPeriodPayments, a.period_payments);
  WriteText(b, at::kTaxCode, 2, a.tax_code);
  WriteText(b, at::kLabelFlag, 1, a.label_flag);
  WriteText(b, at::kInterestFlag, 1, a.interest_flag);
}

}  // namespace mxv
