#include "processing/account_entries.h"

#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "processing/entry_helpers.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"

namespace mxv {

namespace {

constexpr int kNewAccountForm = 2;
constexpr int kAccountChangeForm = 3;

// The values the account forms edit, into the unpacked account.
void TakeFormValues(AccountValues& account) {
  const AccountFormValues& f = account_form_values;
  account.name = f.name;
  account.address_1 = f.address_1;
  account.address_2 = f.address_2;
  account.address_3 = f.address_3;
  account.phone = f.phone;
  account.comments = f.comments;
  account.balance_30 = f.balance_30;
  account.balance_60 = f.balance_60;
  account.balance_90 = f.balance_90;
  account.tax_code = f.tax_code;
  account.label_flag = f.label_flag;
  account.interest_flag = f.interest_flag;
}

// A stored flag byte other than "N" counts as "Y", and the change form shows it so.
void NormaliseFlag(std::string AccountValues::*flag) {
  if (ReadField(account_file.record_buffer, flag) != "N")
    WriteField(account_file.record_buffer, flag, "Y");
}

// The account just read is changed, deleted or left alone on the account-change form.
void ChangeAccount() {
  SoundShortTone();
  NormaliseFlag(&AccountValues::label_flag);
  NormaliseFlag(&AccountValues::interest_flag);
  const Key key = RunForm(kAccountChangeForm);
  if (key == keys::kEsc || key == keys::kF8) return;
  if (key == keys::kF4) {
    if (AskDeleteRecord()) AccountCall(kOpDelete);
    return;
  }
  // The fields the form does not edit (the number, the period amounts) go back as read.
  UnpackAccount();
  TakeFormValues(account_file.unpacked);
  PackAccount();
  AccountCall(kOpUpdate);
}

// A number with no account: the new-account form, and an Insert when it is saved.
void EnterNewAccount(const std::string& account_no) {
  chosen_account_no = account_no;
  const Key key = RunForm(kNewAccountForm);
  if (key == keys::kEsc || key == keys::kF8 || key == keys::kF4) return;
  AccountValues& account = account_file.unpacked;
  account = AccountValues{};
  account.account_no = account_no;
  TakeFormValues(account);
  account.period_charges = 0;
  account.period_payments = 0;
  account_file.record_buffer.assign(kAccountRecordLength, ' ');  // the reserved byte a blank
  PackAccount();
  AccountCall(kOpInsert);
}

}  // namespace

void AccountEntriesAndChanges() {
  for (;;) {
    ShowTitleBar("  CUSTOMER ACCOUNTS  ");
    const std::string answer = AskAccountNumber();
    if (answer == "!") return;
    SetAccountKey(answer);
    AccountCall(kOpGetEqual);
    if (record_status == 0) {
      ChangeAccount();
    } else {
      EnterNewAccount(answer);
    }
  }
}

}  // namespace mxv
