#pragma once
// The working values the seven forms edit, and the entry defaults of new charges and payments.
#include <array>
#include <string>

namespace mxv {

struct CompanyFormValues {
  std::array<std::string, 8> lines{};  // 1-7 used
};

struct AccountFormValues {
  std::string account_no, name, address_1, address_2, address_3, phone, tax_code, label_flag,
      interest_flag, comments;
  double balance_30 = 0, balance_60 = 0, balance_90 = 0, balance_total = 0;
};

struct TransactionFormValues {
  std::string account_no, name;
  double period_charges = 0, balance_30 = 0, balance_60 = 0, balance_90 = 0, balance_total = 0;
  std::string comments;
  double amount = 0, tax_amount = 0, other_amount = 0;
  std::string tax_code, date, reference, description;
  double charge_total = 0;
};

struct EntryDefaults {
  std::string date, reference, description;  // entry_default_date, _reference, _description
};

// The company heading lines form 1 edits; the caller puts its company lines here before
// running form 1 and reads them back after.
extern CompanyFormValues company_form_values;
extern AccountFormValues account_form_values;
extern TransactionFormValues transaction_form_values;
extern EntryDefaults entry_defaults;
// The account number asked for before forms 2, 4 and 6 are filled.
extern std::string chosen_account_no;

// Fills the values of form 1-7 before it runs: form 2 as a new account, 3 from the account
// buffer, 4 and 6 as a new charge or payment on the account in the account buffer, 5 and 7
// from the transaction buffer. Form 1 keeps company_form_values as the caller left them.
void LoadFormValues(int form);

// Recomputes and redraws the total of form 3 (field 14), 4 (field 16) or 5 (field 10); other
// forms have no total.
void RecalcTotals(int form);

}  // namespace mxv
