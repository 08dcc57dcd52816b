#pragma once
// The unpacked records: one working value per record field, text as stored (trailing blanks
// included) and amounts as doubles. The field tables say where each one is kept in the record.
#include <string>

namespace mxv {

struct AccountValues {
  std::string account_no;
  std::string name;
  std::string address_1;
  std::string address_2;
  std::string address_3;
  std::string phone;
  std::string comments;
  double period_charges = 0;
  double balance_30 = 0;
  double balance_60 = 0;
  double balance_90 = 0;
  double period_payments = 0;
  std::string tax_code;
  std::string label_flag;     // "Y" or "N"
  std::string interest_flag;  // "Y" or "N"

  bool operator==(const AccountValues&) const = default;
};

struct TransactionValues {
  std::string account_no;
  std::string name;
  std::string date;  // MM-DD-YY
  std::string reference;
  std::string description;
  double amount = 0;
  std::string type;  // "C" or "P"
  double tax_amount = 0;
  double other_amount = 0;
  std::string tax_code;

  bool operator==(const TransactionValues&) const = default;
};

// A posted transaction, without the name.
struct PeriodValues {
  std::string account_no;
  std::string date;
  std::string reference;
  double other_amount = 0;
  std::string description;
  double amount = 0;
  std::string type;
  double tax_amount = 0;
  std::string tax_code;

  bool operator==(const PeriodValues&) const = default;
};

// A period record that a close moved out of the period file, with the date of that close.
struct HistoryValues {
  std::string account_no;
  std::string date;
  std::string reference;
  double other_amount = 0;
  std::string description;
  double amount = 0;
  std::string type;
  double tax_amount = 0;
  std::string tax_code;
  std::string close_date;

  bool operator==(const HistoryValues&) const = default;
};

}  // namespace mxv
