#include "processing/account_entries.h"

#include <cmath>
#include <string>
#include <vector>

#include "forms/field_format.h"
#include "forms/form_driver.h"
#include "forms/message_row.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "processing/entry_helpers.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"
#include "ui/grouped_number.h"

namespace mxv {

namespace {

constexpr int kNewAccountForm = 2;
constexpr int kAccountChangeForm = 3;
const std::string kNumberRequired = " ACCOUNT NUMBER REQUIRED ";
const std::string kAccountAddedNotice = " ACCOUNT ADDED BY ANOTHER USER - READ IT AGAIN ";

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

// How many records the file holds under the account number, walking the account's run.
template <class Values>
int CountRecords(const std::string& account_no, void (*set_key)(const std::string&),
                 void (*call)(int), const std::string& buffer) {
  int count = 0;
  set_key(account_no);
  call(kOpGetEqual);
  while (record_status == 0 && ReadField(buffer, &Values::account_no) == account_no) {
    ++count;
    set_key(account_no);
    call(kOpGetNext);
  }
  return count;
}

std::string Entries(int count, const std::string& kind) {
  return std::to_string(count) + " " + kind + (count == 1 ? " ENTRY" : " ENTRIES");
}

// What deleting the account just read would lose: its balance and its pending and period
// records, as a phrase ("A BALANCE OF 1,750.75 AND 1 PENDING ENTRY"); "" when nothing.
std::string WhatDeletionLoses() {
  UnpackAccount();
  const AccountValues& a = account_file.unpacked;
  const std::size_t width = FieldOf(&AccountValues::account_no).width;
  const std::string number = (a.account_no + std::string(width, ' ')).substr(0, width);
  // The period's payments are off the aged amounts already.
  const double balance = a.balance_30 + a.balance_60 + a.balance_90 + a.period_charges;
  std::vector<std::string> parts;
  if (std::round(100 * balance) != 0) parts.push_back("A BALANCE OF " + GroupedAmount(balance));
  const int pending = CountRecords<TransactionValues>(number, SetTransactionKey, TransactionCall,
                                                      transaction_file.record_buffer);
  if (pending > 0) parts.push_back(Entries(pending, "PENDING"));
  const int period =
      CountRecords<PeriodValues>(number, SetPeriodKey, PeriodCall, period_file.record_buffer);
  if (period > 0) parts.push_back(Entries(period, "PERIOD"));
  std::string phrase;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) phrase += i + 1 == parts.size() ? " AND " : ", ";
    phrase += parts[i];
  }
  return phrase;
}

// Delete confirmed once; an account with money or records on it is asked about again, naming
// what would be lost, default N.
bool ConfirmAccountDeletion() {
  if (!AskDeleteRecord()) return false;
  const std::string loses = WhatDeletionLoses();
  if (loses.empty()) return true;
  return AskYesNoAbout("ACCOUNT HAS " + loses + "!", "DELETE ANYWAY?  Y/N  ") == "Y";
}

// The account just read is changed, deleted or left alone on the account-change form. A save or
// deletion that another program's batch holds off is refused, nothing written, and the form
// comes back as it was left, to be tried again or left.
void ChangeAccount() {
  SoundShortTone();
  NormaliseFlag(&AccountValues::label_flag);
  NormaliseFlag(&AccountValues::interest_flag);
  for (Key key = RunForm(kAccountChangeForm);; key = ResumeForm(kAccountChangeForm)) {
    if (key == keys::kEsc || key == keys::kF8) return;
    if (key == keys::kF4) {
      if (!ConfirmAccountDeletion()) return;
      AccountCall(kOpDelete);
    } else {
      // The fields the form does not edit (the number, the period amounts) go back as read.
      UnpackAccount();
      TakeFormValues(account_file.unpacked);
      PackAccount();
      AccountCall(kOpUpdate);
    }
    if (record_status != kStatusRecordLocked) break;
    ShowNotice(kBooksBusyNotice);
  }
  if (record_status == kStatusRecordChanged) ShowNotice(kRecordChangedNotice);
}

// A number with no account: the new-account form, and an Insert when it is saved. On shared books
// another program may have added an account of that number since it was asked for: nothing is
// saved, and the user is told so.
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
  if (record_status == kStatusDuplicateKey) ShowNotice(kAccountAddedNotice);
}

}  // namespace

void AccountEntriesAndChanges() {
  std::string message;
  for (;;) {
    ShowTitleBar("  CUSTOMER ACCOUNTS  ");
    if (!message.empty()) ShowMessage(25, 1, message);
    message.clear();
    const std::string answer = AskAccountNumber();
    if (answer == "!") return;
    if (TrimRight(answer).empty()) {
      message = kNumberRequired;
      continue;
    }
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
