/*
 * Checks the tables that describe each record's fields against the routines that pack the records.
 * Each Packed function fills a file's global values, runs its pack routine and returns the bytes
 * with the same values listed by field name. ExpectLayoutMatches then reads every field of a table
 * out of those bytes and compares it with the value of that name. A field moved in only one of the
 * two places therefore fails.
 */
#include "records/record_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_fields.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

// A record packed by the file's own routine from distinct values, and those values by name.
struct Packed {
  // The raw bytes as the pack routine left them.
  std::string record;
  std::map<std::string, std::string> text;
  std::map<std::string, double> amounts;
};

Packed PackedAccount() {
  account_file.record_buffer.assign(kAccountRecordLength, ' ');
  // Values are given by position, so their order must follow the members of the struct. They
  // differ from one another so that two swapped fields show up.
  account_file.unpacked = {"ACCT", "NAME", "ADR1", "ADR2", "ADR3", "PHONE", "COMMENT",
                           1, 2, 3, 4, 5, "TX", "N", "Y"};
  PackAccount();
  return {account_file.record_buffer,
          {{"account_no", "ACCT"}, {"name", "NAME"}, {"address_1", "ADR1"}, {"address_2", "ADR2"},
           {"address_3", "ADR3"}, {"phone", "PHONE"}, {"comments", "COMMENT"}, {"tax_code", "TX"},
           {"label_flag", "N"}, {"interest_flag", "Y"}},
          {{"period_charges", 1}, {"balance_30", 2}, {"balance_60", 3}, {"balance_90", 4},
           {"period_payments", 5}}};
}

Packed PackedTransaction() {
  transaction_file.record_buffer.assign(kTransactionRecordLength, ' ');
  transaction_file.unpacked = {"ACCT", "NAME", "01-02-03", "REF", "DESC", 1, "C", 2, 3, "TX"};
  PackTransaction();
  return {transaction_file.record_buffer,
          {{"account_no", "ACCT"}, {"name", "NAME"}, {"date", "01-02-03"}, {"reference", "REF"},
           {"description", "DESC"}, {"type", "C"}, {"tax_code", "TX"}},
          {{"amount", 1}, {"tax_amount", 2}, {"other_amount", 3}}};
}

Packed PackedPeriod() {
  // Called for its side effect: it fills transaction_file.unpacked, from which the period record
  // is packed.
  PackedTransaction();
  period_file.record_buffer.assign(kPeriodRecordLength, ' ');
  PackPeriodFromTransaction();
  return {period_file.record_buffer,
          {{"account_no", "ACCT"}, {"date", "01-02-03"}, {"reference", "REF"},
           {"description", "DESC"}, {"type", "C"}, {"tax_code", "TX"}},
          {{"amount", 1}, {"tax_amount", 2}, {"other_amount", 3}}};
}

// The tables agree with the pack routines field by field, cover every value, and tile the
// record without overlap.
void ExpectLayoutMatches(const RecordLayout& layout, const Packed& packed) {
  SCOPED_TRACE(layout.file_name);
  EXPECT_EQ(static_cast<int>(packed.record.size()), layout.record_length);
  // Together with the lookup of each field's name below, equal counts show that no packed value
  // lacks a field.
  EXPECT_EQ(layout.fields.size(), packed.text.size() + packed.amounts.size());
  // front() on an empty list is undefined, so the check has to end here. It leaves only this
  // function, and the next layout is still checked.
  ASSERT_FALSE(layout.fields.empty());
  EXPECT_STREQ(layout.fields.front().name, "account_no");
  EXPECT_EQ(layout.fields.front().offset, 0);
  EXPECT_EQ(layout.fields.front().width, 12);
  int end = 0;
  for (const FieldLayout& field : layout.fields) {
    SCOPED_TRACE(field.name);
    // Fields must come in offset order: after account_no, at 0 with width 12, end is 12 and the
    // next field may not start below it.
    EXPECT_GE(field.offset, end);
    end = field.offset + field.width;
    EXPECT_LE(end, layout.record_length);
    if (field.kind == FieldKind::kAmount) {
      // Tested first because at() throws for a name that is not in the map.
      ASSERT_TRUE(packed.amounts.contains(field.name));
      EXPECT_EQ(field.width, 8);
      EXPECT_EQ(ReadDouble(packed.record, field.offset), packed.amounts.at(field.name));
    } else {
      ASSERT_TRUE(packed.text.contains(field.name));
      std::string expected = packed.text.at(field.name);
      // Stored text is padded to the field's width: "ACCT" in 12 characters gets eight blanks.
      expected.resize(field.width, ' ');
      EXPECT_EQ(ReadText(packed.record, field.offset, field.width), expected);
    }
  }
}

TEST(RecordLayoutTest, TablesAgreeWithThePackRoutines) {
  ExpectLayoutMatches(AccountLayout(), PackedAccount());
  ExpectLayoutMatches(TransactionLayout(), PackedTransaction());
  ExpectLayoutMatches(PeriodLayout(), PackedPeriod());
}

TEST(RecordLayoutTest, FilesAreFoundByTheirRecordLength) {
  // Addresses are compared, so the lookup must return the same object as the accessor and not an
  // equal copy.
  EXPECT_EQ(LayoutOfLength(242), &AccountLayout());
  EXPECT_EQ(LayoutOfLength(136), &TransactionLayout());
  EXPECT_EQ(LayoutOfLength(100), &PeriodLayout());
  // A length that belongs to no layout gives a null pointer, which callers have to expect.
  EXPECT_EQ(LayoutOfLength(128), nullptr);
  EXPECT_FALSE(AccountLayout().duplicates);
  EXPECT_TRUE(TransactionLayout().duplicates);
  EXPECT_TRUE(PeriodLayout().duplicates);
}

}  // namespace
}  // namespace mxv
