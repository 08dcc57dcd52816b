#pragma once
// The field table of each record file: the one place that says where a field is kept.
#include "records/record_layout.h"
#include "records/record_values.h"

namespace mxv {

// MXVARACT.DAT: one record per customer, key account_no unique.
inline constexpr RecordField<AccountValues> kAccountFields[] = {
    {"account_no", 0, 12, FieldKind::kAccountNo, &AccountValues::account_no},
    {"name", 12, 35, FieldKind::kText, &AccountValues::name},
    {"address_1", 47, 35, FieldKind::kText, &AccountValues::address_1},
    {"address_2", 82, 35, FieldKind::kText, &AccountValues::address_2},
    {"address_3", 117, 35, FieldKind::kText, &AccountValues::address_3},
    {"phone", 152, 13, FieldKind::kText, &AccountValues::phone},
    {"comments", 165, 32, FieldKind::kText, &AccountValues::comments},
    {"period_charges", 197, 8, &AccountValues::period_charges},
    {"balance_30", 205, 8, &AccountValues::balance_30},
    {"balance_60", 213, 8, &AccountValues::balance_60},
    {"balance_90", 221, 8, &AccountValues::balance_90},
    {"period_payments", 229, 8, &AccountValues::period_payments},
    {"tax_code", 237, 2, FieldKind::kText, &AccountValues::tax_code},
    {"label_flag", 239, 1, FieldKind::kFlag, &AccountValues::label_flag},
    {"interest_flag", 240, 1, FieldKind::kFlag, &AccountValues::interest_flag},
    {241, 1},
};
inline constexpr RecordTable<AccountValues> kAccountTable{"MXVARACT.DAT", 242, false,
                                                          kAccountFields};

// MXVARTRN.DAT: the pending charges ("C") and payments ("P"), several per account.
inline constexpr RecordField<TransactionValues> kTransactionFields[] = {
    {"account_no", 0, 12, FieldKind::kAccountNo, &TransactionValues::account_no},
    {"name", 12, 35, FieldKind::kText, &TransactionValues::name},
    {"date", 47, 8, FieldKind::kText, &TransactionValues::date},
    {"reference", 55, 8, FieldKind::kText, &TransactionValues::reference},
    {"description", 63, 42, FieldKind::kText, &TransactionValues::description},
    {"amount", 105, 8, &TransactionValues::amount},
    {"type", 113, 1, FieldKind::kEntryType, &TransactionValues::type},
    {114, 1},
    {"tax_amount", 115, 8, &TransactionValues::tax_amount},
    {"other_amount", 123, 8, &TransactionValues::other_amount},
    {"tax_code", 131, 2, FieldKind::kText, &TransactionValues::tax_code},
    {133, 2},
    {135, 1},
};
inline constexpr RecordTable<TransactionValues> kTransactionTable{"MXVARTRN.DAT", 136, true,
                                                                  kTransactionFields};

// MXVARPRD.DAT: the posted transactions of the period, without the name.
inline constexpr RecordField<PeriodValues> kPeriodFields[] = {
    {"account_no", 0, 12, FieldKind::kAccountNo, &PeriodValues::account_no},
    {"date", 12, 8, FieldKind::kText, &PeriodValues::date},
    {"reference", 20, 8, FieldKind::kText, &PeriodValues::reference},
    {"other_amount", 28, 8, &PeriodValues::other_amount},
    {"description", 36, 42, FieldKind::kText, &PeriodValues::description},
    {"amount", 78, 8, &PeriodValues::amount},
    {"type", 86, 1, FieldKind::kEntryType, &PeriodValues::type},
    {"tax_amount", 87, 8, &PeriodValues::tax_amount},
    {"tax_code", 95, 2, FieldKind::kText, &PeriodValues::tax_code},
    {97, 2},
    {99, 1},
};
inline constexpr RecordTable<PeriodValues> kPeriodTable{"MXVARPRD.DAT", 100, true, kPeriodFields};

template <>
struct TableFor<AccountValues> {
  static constexpr const RecordTable<AccountValues>& table = kAccountTable;
};
template <>
struct TableFor<TransactionValues> {
  static constexpr const RecordTable<TransactionValues>& table = kTransactionTable;
};
template <>
struct TableFor<PeriodValues> {
  static constexpr const RecordTable<PeriodValues>& table = kPeriodTable;
};

static_assert(TilesTheRecord(kAccountTable));
static_assert(TilesTheRecord(kTransactionTable));
static_assert(TilesTheRecord(kPeriodTable));

// Every record is keyed by its first field, the account number.
inline constexpr int kKeyWidth = FieldOf(&AccountValues::account_no).width;
static_assert(FieldOf(&TransactionValues::account_no).width == kKeyWidth);
static_assert(FieldOf(&PeriodValues::account_no).width == kKeyWidth);

}  // namespace mxv
