#pragma once
// The three record files described as data: name, record length, key rule and every field at
// its offset, for tools that handle any of them (the record-file utility).
#include <span>
#include <vector>

namespace mxv {

enum class FieldKind {
  kText,       // characters, left-justified and padded with blanks
  kAccountNo,  // text in capitals, as every account-number prompt takes it
  kAmount,     // 8-byte little-endian double
  kFlag,       // "Y" or "N"; only "N" counts as no
  kEntryType,  // text, "C" charge or "P" payment
};

struct FieldLayout {
  const char* name;  // the working value's name, e.g. "period_charges"
  int offset;
  int width;
  FieldKind kind;
};

struct RecordLayout {
  const char* file_name;  // "MXVARACT.DAT"
  int record_length;
  bool duplicates;                  // whether key 0 may repeat
  std::vector<FieldLayout> fields;  // in record order; the first is the key, account_no
};

const RecordLayout& AccountLayout();
const RecordLayout& TransactionLayout();
const RecordLayout& PeriodLayout();
// The three, in the order the program opens them.
std::span<const RecordLayout* const> RecordLayouts();
// The layout of the file whose records have this length; nullptr when none has.
const RecordLayout* LayoutOfLength(int record_length);

}  // namespace mxv
