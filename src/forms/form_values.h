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

extern CompanyFormValues company_form_values;
extern AccountFormValues account_form_values;
extern TransactionFormValues transaction_form_values;
extern EntryDefaults entry_defaults;
// The account number asked for before forms 2, 4 and 6 are filled.
extern std::string chosen_account_no;

}  // namespace mxv
