/*
 * Pins the byte offsets of the fields in the transaction and period records, and checks that
 * values survive a pack and an unpack. The tests fill the shared transaction_file.unpacked.
 * PackTransaction lays it out in the transaction buffer, and PackPeriodFromTransaction lays the
 * same values out in the period buffer, with no need for PackTransaction to run first. Offsets are
 * literal numbers here, so a field that moves fails a test.
 */
#include <gtest/gtest.h>

#include "records/period_file.h"
#include "records/record_fields.h"
#include "records/records_state.h"
#include "records/transaction_file.h"

namespace mxv {
namespace {

class TransactionPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecordsState();
    // The three amounts differ, so two swapped fields would show, and each is exact in binary, so
    // the doubles can be compared with EXPECT_EQ.
    transaction_file.unpacked = {"1001", "Smith Hardware", "12-22-26", "INV-77",
                                 "Purchases", 100.5, "C", 7.25, 2.125, "07"};
  }
  TransactionValues& charge() { return transaction_file.unpacked; }
  const std::string& transaction() { return transaction_file.record_buffer; }
  const std::string& period() { return period_file.record_buffer; }
};

TEST_F(TransactionPackTest, TransactionFieldsLandAtTheirOffsets) {
  // Marks go in before the pack, so a write to a reserved byte would replace one.
  for (int reserved : {114, 133, 134, 135}) transaction_file.record_buffer[reserved] = '#';
  PackTransaction();
  EXPECT_EQ(transaction().substr(0, 12), "1001        ");
  EXPECT_EQ(transaction().substr(12, 35), "Smith Hardware" + std::string(21, ' '));
  EXPECT_EQ(transaction().substr(47, 8), "12-22-26");
  EXPECT_EQ(transaction().substr(55, 8), "INV-77  ");
  EXPECT_EQ(transaction().substr(63, 42), "Purchases" + std::string(33, ' '));
  EXPECT_EQ(ReadDouble(transaction(), 105), 100.5);
  EXPECT_EQ(transaction()[113], 'C');
  EXPECT_EQ(ReadDouble(transaction(), 115), 7.25);
  EXPECT_EQ(ReadDouble(transaction(), 123), 2.125);
  EXPECT_EQ(transaction().substr(131, 2), "07");
  EXPECT_EQ(transaction().substr(133, 3), "###") << "reserved bytes are never written";
  EXPECT_EQ(transaction()[114], '#');
}

TEST_F(TransactionPackTest, PeriodCopyTakesTheTransactionsFieldsInItsOwnOrder) {
  // The period record has no name: the date follows the account number at 12, and the three
  // reserved bytes end the record.
  for (int reserved : {97, 98, 99}) period_file.record_buffer[reserved] = '#';
  PackPeriodFromTransaction();
  EXPECT_EQ(period().substr(0, 12), "1001        ");
  EXPECT_EQ(period().substr(12, 8), "12-22-26");
  EXPECT_EQ(period().substr(20, 8), "INV-77  ");
  EXPECT_EQ(ReadDouble(period(), 28), 2.125);
  EXPECT_EQ(period().substr(36, 42), "Purchases" + std::string(33, ' '));
  EXPECT_EQ(ReadDouble(period(), 78), 100.5);
  EXPECT_EQ(period()[86], 'C');
  EXPECT_EQ(ReadDouble(period(), 87), 7.25);
  EXPECT_EQ(period().substr(95, 2), "07");
  EXPECT_EQ(period().substr(97, 3), "###");
}

TEST_F(TransactionPackTest, ALongDescriptionIsCutToFortyTwoInBothFiles) {
  // 50 characters for a field of 42: uncut, the last 8 would run from offset 105 over the amount.
  charge().description = std::string(42, 'd') + "EIGHT MO";
  PackTransaction();
  // Emptied so that what is compared next can only come from the buffer.
  charge() = TransactionValues{};
  UnpackTransaction();
  EXPECT_EQ(charge().description, std::string(42, 'd'));
  PackPeriodFromTransaction();
  UnpackPeriod();
  EXPECT_EQ(period_file.unpacked.description, std::string(42, 'd'));
}

TEST_F(TransactionPackTest, APaymentAndItsPeriodCopyRoundTrip) {
  charge() = {"1001", "Smith", "01-05-27", "CHK 12", "Payment", 150, "P", 0, 0, "  "};
  PackTransaction();
  charge() = TransactionValues{};
  UnpackTransaction();
  EXPECT_EQ(charge().amount, 150);
  EXPECT_EQ(charge().tax_amount, 0);
  EXPECT_EQ(charge().other_amount, 0);
  EXPECT_EQ(charge().type, "P");
  PackPeriodFromTransaction();
  UnpackPeriod();
  const PeriodValues& copy = period_file.unpacked;
  // Unpacking keeps the padding, so the text comes back at its full field width.
  EXPECT_EQ(copy.account_no, "1001        ");
  EXPECT_EQ(copy.date, "01-05-27");
  EXPECT_EQ(copy.reference, "CHK 12  ");
  EXPECT_EQ(copy.type, "P");
  EXPECT_EQ(copy.amount, 150);
  EXPECT_EQ(copy.tax_amount, 0);
  EXPECT_EQ(copy.other_amount, 0);
  EXPECT_EQ(copy.tax_code, "  ");
}

}  // namespace
}  // namespace mxv
