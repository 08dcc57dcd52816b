#include "forms/form_values.h"

#include "forms/field_format.h"
#include "forms/field_values.h"
#include "platform/screen.h"
#include "records/account_file.h"
#include "records/transaction_file.h"

namespace mxv {

CompanyFormValues company_form_values;
AccountFormValues account_form_values;
TransactionFormValues transaction_form_values;
EntryDefaults entry_defaults;
std::string chosen_account_no;

namespace {

// Widths of the record fields the forms read.
namespace account_width {
constexpr int kAccountNo = 12, kName = 35, kAddress = 35, kPhone = 13, kComments = 32,
              kTaxCode = 2, kFlag = 1;
}
namespace transaction_width {
constexpr int kAccountNo = 12, kName = 35, kDate = 8, kReference = 8, kDescription = 42,
              kTaxCode = 2;
}

std::string AccountText(int offset, int width) {
  return ReadText(account_file.record_buffer, offset, width);
}
double AccountNumber(int offset) { return ReadDouble(account_file.record_buffer, offset); }
std::string TransactionText(int offset, int width) {
  return ReadText(transaction_file.record_buffer, offset, width);
}
double TransactionNumber(int offset) {
  return ReadDouble(transaction_file.record_buffer, offset);
}

void LoadNewAccount() {
  AccountFormValues& a = account_form_values;
  a = AccountFormValues{};
  a.account_no = chosen_account_no;
  a.name = "New Account";
  a.tax_code = "00";
  a.label_flag = "Y";
  a.interest_flag = "Y";
}

// Every value from the account buffer, texts as stored (the flags too, as their raw byte).
void LoadAccountChange() {
  namespace o = account_offset;
  namespace w = account_width;
  AccountFormValues& a = account_form_values;
  a.account_no = AccountText(o::kAccountNo, w::kAccountNo);
  a.name = AccountText(o::kName, w::kName);
  a.address_1 = AccountText(o::kAddress1, w::kAddress);
  a.address_2 = AccountText(o::kAddress2, w::kAddress);
  a.address_3 = AccountText(o::kAddress3, w::kAddress);
  a.phone = AccountText(o::kPhone, w::kPhone);
  a.tax_code = AccountText(o::kTaxCode, w::kTaxCode);
  a.label_flag = AccountText(o::kLabelFlag, w::kFlag);
  a.interest_flag = AccountText(o::kInterestFlag, w::kFlag);
  a.comments = AccountText(o::kComments, w::kComments);
  a.balance_30 = AccountNumber(o::kBalance30);
  a.balance_60 = AccountNumber(o::kBalance60);
  a.balance_90 = AccountNumber(o::kBalance90);
  a.balance_total = a.balance_30 + a.balance_60 + a.balance_90;
}

// A new charge or payment: nothing carries over from the last transaction; the account
// summary and the tax code come from the account buffer.
void LoadNewTransaction() {
  namespace o = account_offset;
  namespace w = account_width;
  TransactionFormValues& t = transaction_form_values;
  t = TransactionFormValues{};
  t.account_no = chosen_account_no;
  t.name = AccountText(o::kName, w::kName);
  t.period_charges = AccountNumber(o::kPeriodCharges);
  t.balance_30 = AccountNumber(o::kBalance30);
  t.balance_60 = AccountNumber(o::kBalance60);
  t.balance_90 = AccountNumber(o::kBalance90);
  t.balance_total = t.period_charges + t.balance_30 + t.balance_60 + t.balance_90;
  t.comments = AccountText(o::kComments, w::kComments);
  t.tax_code = AccountText(o::kTaxCode, w::kTaxCode);
  t.date = entry_defaults.date;
  t.description = entry_defaults.description;
}

// The transaction's own values from the transaction buffer.
void LoadTransactionChange() {
  namespace o = transaction_offset;
  namespace w = transaction_width;
  TransactionFormValues& t = transaction_form_values;
  t.account_no = TransactionText(o::kAccountNo, w::kAccountNo);
  t.name = TransactionText(o::kName, w::kName);
  t.amount = TransactionNumber(o::kAmount);
  t.tax_amount = TransactionNumber(o::kTaxAmount);
  t.other_amount = TransactionNumber(o::kOtherAmount);
  t.tax_code = TransactionText(o::kTaxCode, w::kTaxCode);
  t.date = TransactionText(o::kDate, w::kDate);
  t.reference = TransactionText(o::kReference, w::kReference);
  t.description = TransactionText(o::kDescription, w::kDescription);
  t.charge_total = 0;
}

}  // namespace

void LoadFormValues(int form) {
  switch (form) {
    case 2:
      LoadNewAccount();
      break;
    case 3:
      LoadAccountChange();
      break;
    case 4:
      LoadNewTransaction();
      transaction_form_values.reference = entry_defaults.reference;
      break;
    case 6:
      LoadNewTransaction();  // a payment starts with an empty reference
      break;
    case 5:
    case 7:
      LoadTransactionChange();
      break;
    default:  // form 1 edits the company lines its caller put in place
      break;
  }
}

void RecalcTotals(int form) {
  AccountFormValues& a = account_form_values;
  TransactionFormValues& t = transaction_form_values;
  int total_field = 0;
  switch (form) {
    case 3:
      a.balance_total = a.balance_30 + a.balance_60 + a.balance_90;
      total_field = 14;
      break;
    case 4:
    case 5:
      t.charge_total = t.tax_amount + t.amount + t.other_amount;
      total_field = form == 4 ? 16 : 10;
      break;
    default:
      return;
  }
  GetFieldValue(form, total_field);
  screen().cursor_visible = false;
  FormatField();
  screen().cursor_visible = true;
}

}  // namespace mxv
