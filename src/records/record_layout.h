#pragma once
// How a record file's records are laid out: each field's name, offset, width and kind, and the
// member of the unpacked record it fills. The tables themselves are in record_tables.h.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mxv {

enum class FieldKind {
  kText,       // characters, left-justified and padded with blanks
  kAccountNo,  // text in capitals, as every account-number prompt takes it
  kAmount,     // 8-byte little-endian double
  kFlag,       // "Y" or "N"; only "N" counts as no
  kEntryType,  // text, "C" charge or "P" payment
  kReserved,   // bytes the program never reads or writes
};

struct FieldLayout {
  const char* name;  // the working value's name, e.g. "period_charges"
  int offset;
  int width;
  FieldKind kind;
};

// A field of the record whose unpacked form is Values, with the member it is unpacked into.
template <class Values>
struct RecordField {
  FieldLayout layout;
  std::string Values::*text = nullptr;  // a text, account number, flag or entry type
  double Values::*amount = nullptr;     // an amount

  constexpr RecordField(const char* name, int offset, int width, FieldKind kind,
                        std::string Values::*member)
      : layout{name, offset, width, kind}, text(member) {}
  constexpr RecordField(const char* name, int offset, int width, double Values::*member)
      : layout{name, offset, width, FieldKind::kAmount}, amount(member) {}
  // Reserved bytes.
  constexpr RecordField(int offset, int width)
      : layout{"reserved", offset, width, FieldKind::kReserved} {}
};

// A record file's table: every byte of the record belongs to exactly one field, in order.
template <class Values>
struct RecordTable {
  const char* file_name;  // "MXVARACT.DAT"
  int record_length;
  bool duplicates;  // whether key 0 may repeat
  std::span<const RecordField<Values>> fields;
};

// The table whose unpacked form is Values; specialised beside each table.
template <class Values>
struct TableFor;

// The field that fills member; the build fails when a constant lookup finds none.
template <class Values, class Member>
constexpr const FieldLayout& FieldOf(Member Values::*member) {
  for (const RecordField<Values>& field : TableFor<Values>::table.fields) {
    if constexpr (std::is_same_v<Member, double>) {
      if (field.amount == member) return field.layout;
    } else {
      if (field.text == member) return field.layout;
    }
  }
  throw std::logic_error("a member that no field fills");
}

// The fields tile the record: from offset 0, each starting where the one before ends, up to
// the record length; the first is the key, account_no; amounts are 8 bytes, flags and entry
// types one.
template <class Values>
constexpr bool TilesTheRecord(const RecordTable<Values>& table) {
  int end = 0;
  for (const RecordField<Values>& field : table.fields) {
    const FieldLayout& f = field.layout;
    if (f.offset != end || f.width <= 0) return false;
    if ((f.kind == FieldKind::kAmount) != (field.amount != nullptr)) return false;
    if ((f.kind == FieldKind::kReserved) != (field.amount == nullptr && field.text == nullptr))
      return false;
    if (f.kind == FieldKind::kAmount && f.width != 8) return false;
    if ((f.kind == FieldKind::kFlag || f.kind == FieldKind::kEntryType) && f.width != 1)
      return false;
    end += f.width;
  }
  const FieldLayout& key = table.fields.front().layout;
  return end == table.record_length && key.kind == FieldKind::kAccountNo &&
         std::string_view(key.name) == "account_no";
}

// A record file as tools see it, whatever its kind: the fields that hold values, in record
// order (reserved bytes left out).
struct RecordLayout {
  const char* file_name;  // "MXVARACT.DAT"
  int record_length;
  bool duplicates;                  // whether key 0 may repeat
  std::vector<FieldLayout> fields;  // the first is the key, account_no
};

const RecordLayout& AccountLayout();
const RecordLayout& TransactionLayout();
const RecordLayout& PeriodLayout();
const RecordLayout& HistoryLayout();
// The three the program cannot run without, in the order it opens them.
std::span<const RecordLayout* const> RecordLayouts();
// Every record file of a data folder: the three, then the history (made when a folder of the
// earlier version lacks it).
std::span<const RecordLayout* const> StoredRecordLayouts();
// The layout of the stored file whose records have this length; nullptr when none has.
const RecordLayout* LayoutOfLength(int record_length);

}  // namespace mxv
