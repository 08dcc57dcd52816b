// The field tables: every byte of each record belongs to one field, and every field's value
// survives a pack and an unpack, in records made now and in records kept from earlier.
#include "records/record_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "record_folder.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

// The fields do not overlap, leave no byte out and end at the record length; reserved bytes
// are named so; the generic layout tools use is the table without them.
template <class Values>
void ExpectFieldsTileTheRecord(const RecordLayout& layout) {
  const RecordTable<Values>& table = TableFor<Values>::table;
  SCOPED_TRACE(table.file_name);
  EXPECT_STREQ(layout.file_name, table.file_name);
  EXPECT_EQ(layout.record_length, table.record_length);
  int end = 0;
  std::set<std::string> names;
  std::size_t value_field = 0;
  for (const RecordField<Values>& field : table.fields) {
    const FieldLayout& f = field.layout;
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.offset, end) << (f.offset < end ? "overlaps the field before" : "leaves a gap");
    EXPECT_GT(f.width, 0);
    end = f.offset + f.width;
    if (f.kind == FieldKind::kReserved) {
      EXPECT_STREQ(f.name, "reserved");
      EXPECT_TRUE(field.text == nullptr && field.amount == nullptr);
      continue;
    }
    EXPECT_TRUE(names.insert(f.name).second) << "named twice";
    EXPECT_EQ(f.kind == FieldKind::kAmount, field.amount != nullptr);
    EXPECT_EQ(f.kind != FieldKind::kAmount, field.text != nullptr);
    if (f.kind == FieldKind::kAmount) {
      EXPECT_EQ(f.width, 8);
    }
    ASSERT_LT(value_field, layout.fields.size());
    EXPECT_STREQ(layout.fields[value_field].name, f.name);
    EXPECT_EQ(layout.fields[value_field].offset, f.offset);
    EXPECT_EQ(layout.fields[value_field].width, f.width);
    ++value_field;
  }
  EXPECT_EQ(end, table.record_length);
  EXPECT_EQ(value_field, layout.fields.size());
  const FieldLayout& key = table.fields.front().layout;
  EXPECT_STREQ(key.name, "account_no");
  EXPECT_EQ(key.width, kKeyWidth);
}

TEST(RecordTablesTest, FieldsTileEachRecordExactly) {
  ExpectFieldsTileTheRecord<AccountValues>(AccountLayout());
  ExpectFieldsTileTheRecord<TransactionValues>(TransactionLayout());
  ExpectFieldsTileTheRecord<PeriodValues>(PeriodLayout());
  EXPECT_EQ(kKeyWidth, 12);
}

// Values that differ from field to field and fill each text field to its width, accented
// (code page 437) characters included.
template <class Values>
Values DistinctValues() {
  Values values{};
  int n = 0;
  for (const RecordField<Values>& field : TableFor<Values>::table.fields) {
    const FieldLayout& f = field.layout;
    ++n;
    if (field.amount != nullptr) {
      values.*field.amount = n * 1000.0 + 0.01 * n - 1e9 * (n % 2);
    } else if (f.kind == FieldKind::kFlag) {
      values.*field.text = n % 2 ? "N" : "Y";
    } else if (f.kind == FieldKind::kEntryType) {
      values.*field.text = n % 2 ? "P" : "C";
    } else if (field.text != nullptr) {
      std::string text;
      for (int i = 0; i < f.width; ++i) text += static_cast<char>(i % 3 == 2 ? 0x80 + n : 'A' + n);
      values.*field.text = text;
    }
  }
  return values;
}

// Packed onto a buffer of marks, every value comes back and the reserved bytes keep their mark;
// the buffer then packs back to the same bytes.
template <class Values>
void ExpectEveryFieldRoundTrips() {
  const RecordTable<Values>& table = TableFor<Values>::table;
  SCOPED_TRACE(table.file_name);
  const Values values = DistinctValues<Values>();
  std::string buffer(table.record_length, '\x7F');
  PackRecord(values, buffer);
  Values unpacked{};
  UnpackRecord(buffer, unpacked);
  EXPECT_TRUE(unpacked == values);
  for (const RecordField<Values>& field : table.fields) {
    const FieldLayout& f = field.layout;
    SCOPED_TRACE(f.name);
    if (field.amount != nullptr) {
      EXPECT_EQ(unpacked.*field.amount, values.*field.amount);
    } else if (field.text != nullptr) {
      EXPECT_EQ(unpacked.*field.text, values.*field.text);
    } else {
      EXPECT_EQ(buffer.substr(f.offset, f.width), std::string(f.width, '\x7F')) << "reserved";
    }
  }
  std::string again(table.record_length, '\x7F');
  PackRecord(unpacked, again);
  EXPECT_EQ(again, buffer);
}

TEST(RecordTablesTest, EveryFieldRoundTrips) {
  ExpectEveryFieldRoundTrips<AccountValues>();
  ExpectEveryFieldRoundTrips<TransactionValues>();
  ExpectEveryFieldRoundTrips<PeriodValues>();
}

// Each record of a file kept from earlier, unpacked and packed over a buffer whose value bytes
// are scrambled, gives back exactly the bytes it was read with.
template <class Values>
int ExpectStoredRecordsPackBack(std::string& record_buffer, void (*call)(int)) {
  const RecordTable<Values>& table = TableFor<Values>::table;
  SCOPED_TRACE(table.file_name);
  int records = 0;
  for (call(kOpGetFirst); record_status == 0; call(kOpGetNext), ++records) {
    const std::string stored = record_buffer;
    Values values{};
    UnpackRecord(stored, values);
    std::string packed = stored;
    for (const RecordField<Values>& field : table.fields)
      if (field.layout.kind != FieldKind::kReserved)
        packed.replace(field.layout.offset, field.layout.width, field.layout.width, '#');
    PackRecord(values, packed);
    EXPECT_EQ(packed, stored) << "record " << records;
  }
  return records;
}

TEST(RecordTablesTest, RecordsWrittenEarlierPackBackToTheirBytes) {
  test::RecordFolder folder{test::RecordFolder::Start::kMadeEarlier};
  ASSERT_TRUE(test::OpenThreeFiles());
  EXPECT_EQ(ExpectStoredRecordsPackBack<AccountValues>(account_file.record_buffer, AccountCall), 3);
  EXPECT_EQ(ExpectStoredRecordsPackBack<TransactionValues>(transaction_file.record_buffer,
                                                           TransactionCall),
            4);
  EXPECT_EQ(ExpectStoredRecordsPackBack<PeriodValues>(period_file.record_buffer, PeriodCall), 3);
}

}  // namespace
}  // namespace mxv
