#include "forms/form_values.h"

#include "forms/field_format.h"
#include "forms/field_values.h"
#include "platform/screen.h"
#include "records/account_file.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv {

CompanyFormValues company_form_values;
AccountFormValues account_form_values;
TransactionFormValues transaction_form_values;
EntryDefaults entry_defaults;
std::string chosen_account_no;

namespace {

// A field of the account or transaction buffer, as stored.
template <class Member>
Member Account(Member AccountValues::*member) {
  return ReadField(account_file.record_buffer, member);
}
template <class Member>
Member Transaction(Member TransactionValues::*member) {
  return ReadField(transaction_file.record_buffer, member);
}

void LoadNewAccount() {
  AccountFormValues& a = account_form_values;
  a = AccountFormValues{};
  a.account_no = chosen_account_no;
  a.name.clear();  // typed, never a default left standing
  a.tax_code = "00";
  a.label_flag = "Y";
  a.interest_flag = "Y";
}

// Every value from the account buffer, texts as stored (the flags too, as their raw byte).
void LoadAccountChange() {
  using A = AccountValues;
  AccountFormValues& a = account_form_values;
  a.account_no = Account(&A::account_no);
  a.name = Account(&A::name);
  a.address_1 = Account(&A::address_1);
  a.address_2 = Account(&A::address_2);
  a.address_3 = Account(&A::address_3);
  a.phone = Account(&A::phone);
  a.tax_code = Account(&A::tax_code);
  a.label_flag = Account(&A::label_flag);
  a.interest_flag = Account(&A::interest_flag);
  a.comments = Account(&A::comments);
  a.balance_30 = Account(&A::balance_30);
  a.balance_60 = Account(&A::balance_60);
  a.balance_90 = Account(&A::balance_90);
  a.balance_total = a.balance_30 + a.balance_60 + a.balance_90;
}

// A new charge or payment: nothing carries over from the last transaction; the account
// summary and the tax code come from the account buffer.
void LoadNewTransaction() {
  using A = AccountValues;
  TransactionFormValues& t = transaction_form_values;
  t = TransactionFormValues{};
  t.account_no = chosen_account_no;
  t.name = Account(&A::name);
  t.period_charges = Account(&A::period_charges);
  t.balance_30 = Account(&A::balance_30);
  t.balance_60 = Account(&A::balance_60);
  t.balance_90 = Account(&A::balance_90);
  t.balance_total = t.period_charges + t.balance_30 + t.balance_60 + t.balance_90;
  t.comments = Account(&A::comments);
  t.tax_code = Account(&A::tax_code);
  t.date = entry_defaults.date;
  t.description = entry_defaults.description;
}

// The transaction's own values from the transaction buffer.
void LoadTransactionChange() {
  using T = TransactionValues;
  TransactionFormValues& t = transaction_form_values;
  t.account_no = Transaction(&T::account_no);
  t.name = Transaction(&T::name);
  t.amount = Transaction(&T::amount);
  t.tax_amount = Transaction(&T::tax_amount);
  t.other_amount = Transaction(&T::other_amount);
  t.tax_code = Transaction(&T::tax_code);
  t.date = Transaction(&T::date);
  t.reference = Transaction(&T::reference);
  t.description = Transaction(&T::description);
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
