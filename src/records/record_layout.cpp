/*
 * Turns the typed field tables into plain layouts that code can use without knowing the unpacked
 * record type. Each layout and list is a function-local static, built on first use and kept until
 * the program ends, so the references and pointers handed out stay valid.
 */
#include "records/record_layout.h"

#include <array>

#include "records/record_tables.h"

namespace mxv {

namespace {

template <class Values>
RecordLayout LayoutOf(const RecordTable<Values>& table) {
  // The record length still counts the reserved bytes dropped below, so the widths of a layout's
  // fields may add up to less than record_length.
  RecordLayout layout{table.file_name, table.record_length, table.duplicates, {}};
  for (const RecordField<Values>& field : table.fields)
    if (field.layout.kind != FieldKind::kReserved) layout.fields.push_back(field.layout);
  return layout;
}

}  // namespace

const RecordLayout& AccountLayout() {
  static const RecordLayout layout = LayoutOf(kAccountTable);
  return layout;
}

const RecordLayout& TransactionLayout() {
  static const RecordLayout layout = LayoutOf(kTransactionTable);
  return layout;
}

const RecordLayout& PeriodLayout() {
  static const RecordLayout layout = LayoutOf(kPeriodTable);
  return layout;
}

const RecordLayout& HistoryLayout() {
  static const RecordLayout layout = LayoutOf(kHistoryTable);
  return layout;
}

std::span<const RecordLayout* const> StoredRecordLayouts() {
  static const std::array<const RecordLayout*, 4> layouts{&AccountLayout(), &TransactionLayout(),
                                                          &PeriodLayout(), &HistoryLayout()};
  return layouts;
}

std::span<const RecordLayout* const> RecordLayouts() {
  static const std::array<const RecordLayout*, 3> layouts{&AccountLayout(), &TransactionLayout(),
                                                          &PeriodLayout()};
  return layouts;
}

const RecordLayout* LayoutOfLength(int record_length) {
  // The first match wins, so a length identifies a file only while the four record lengths differ.
  for (const RecordLayout* layout : StoredRecordLayouts())
    if (layout->record_length == record_length) return layout;
  return nullptr;
}

}  // namespace mxv
