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

// MXVARHST.DAT: every period record a close removed, byte for byte, followed by the date of
// that close (MM-DD-YYYY, as today is kept); an account's records stand in the order of the closes.
inline constexpr RecordField<HistoryValues> kHistoryFields[] = {
    {"account_no", 0, 12, FieldKind::kAccountNo, &HistoryValues::account_no},
    {"date", 12, 8, FieldKind::kText, &HistoryValues::date},
    {"reference", 20, 8, FieldKind::kText, &HistoryValues::reference},
    {"other_amount", 28, 8, &HistoryValues::other_amount},
    {"description", 36, 42, FieldKind::kText, &HistoryValues::description},
    {"amount", 78, 8, &HistoryValues::amount},
    {"type", 86, 1, FieldKind::kEntryType, &HistoryValues::type},
    {"tax_amount", 87, 8, &HistoryValues::tax_amount},
    {"tax_code", 95, 2, FieldKind::kText, &HistoryValues::tax_code},
    {97, 2},
    {99, 1},
    {"close_date", 100, 10, FieldKind::kText, &HistoryValues::close_date},
};
inline constexpr RecordTable<HistoryValues> kHistoryTable{"MXVARHST.DAT", 110, true,
                                                          kHistoryFields};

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

template <>
struct TableFor<HistoryValues> {
  static constexpr const RecordTable<HistoryValues>& table = kHistoryTable;
};

static_assert(TilesTheRecord(kAccountTable));
static_assert(TilesTheRecord(kTransactionTable));
static_assert(TilesTheRecord(kPeriodTable));
static_assert(TilesTheRecord(kHistoryTable));

// Every record is keyed by its first field, the account number.
inline constexpr int kKeyWidth = FieldOf(&AccountValues::account_no).width;
static_assert(FieldOf(&TransactionValues::account_no).width == kKeyWidth);
static_assert(FieldOf(&PeriodValues::account_no).width == kKeyWidth);
static_assert(FieldOf(&HistoryValues::account_no).width == kKeyWidth);

// A history record is its period record with the close date after it, so a close can move the
// period file into the history as a whole.
inline constexpr int kCloseDateWidth = FieldOf(&HistoryValues::close_date).width;
static_assert(FieldOf(&HistoryValues::close_date).offset == kPeriodTable.record_length);
static_assert(kHistoryTable.record_length == kPeriodTable.record_length + kCloseDateWidth);

// Whether the history's fields before the close date are the period record's, byte for byte.
constexpr bool HistoryStartsWithPeriodRecord() {
  if (kHistoryTable.fields.size() != kPeriodTable.fields.size() + 1) return false;
  for (std::size_t i = 0; i < kPeriodTable.fields.size(); ++i) {
    const FieldLayout& p = kPeriodTable.fields[i].layout;
    const FieldLayout& h = kHistoryTable.fields[i].layout;
    if (p.offset != h.offset || p.width != h.width || p.kind != h.kind ||
        std::string_view(p.name) != h.name)
      return false;
  }
  return true;
}
static_assert(HistoryStartsWithPeriodRecord());

}  // namespace mxv
