/*
 * Checks how an account moves between the separate fields in account_file.unpacked and the fixed
 * 242-byte record_buffer. PackAccount writes the fields into the buffer and UnpackAccount reads
 * them back, so tests either look at the bytes directly or make the round trip. Both work on the
 * global account_file, which the fixture resets before each of its tests. The key buffer is filled
 * separately by SetAccountKey.
 */
#include "records/account_file.h"

#include <gtest/gtest.h>

#include "records/record_fields.h"
#include "records/records_state.h"

namespace mxv {
namespace {

class AccountPackTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRecordsState(); }
  AccountValues& values() { return account_file.unpacked; }
  const std::string& buffer() { return account_file.record_buffer; }
};

TEST_F(AccountPackTest, EveryFieldLandsAtItsOffset) {
  account_file.record_buffer[241] = '#';  // the reserved byte keeps what the buffer held
  values() = {"A-1001", "Smith Hardware", "12 Main Street", "Suite 4", "Springfield",
              "555-0100", "pays late", 10.25, 20.5, 30.75, 40.125, 5.5, "07", "N", "Y"};
  PackAccount();
  EXPECT_EQ(buffer().substr(0, 12), "A-1001      ");
  EXPECT_EQ(buffer().substr(12, 35), "Smith Hardware" + std::string(21, ' '));
  EXPECT_EQ(buffer().substr(47, 35), "12 Main Street" + std::string(21, ' '));
  EXPECT_EQ(buffer().substr(82, 35), "Suite 4" + std::string(28, ' '));
  EXPECT_EQ(buffer().substr(117, 35), "Springfield" + std::string(24, ' '));
  EXPECT_EQ(buffer().substr(152, 13), "555-0100     ");
  EXPECT_EQ(buffer().substr(165, 32), "pays late" + std::string(23, ' '));
  // The five amounts are stored as 8-byte doubles, back to back from 197: 197 + 5 * 8 = 237, where
  // the tax code begins.
  EXPECT_EQ(ReadDouble(buffer(), 197), 10.25);
  EXPECT_EQ(ReadDouble(buffer(), 205), 20.5);
  EXPECT_EQ(ReadDouble(buffer(), 213), 30.75);
  EXPECT_EQ(ReadDouble(buffer(), 221), 40.125);
  EXPECT_EQ(ReadDouble(buffer(), 229), 5.5);
  EXPECT_EQ(buffer().substr(237, 2), "07");
  EXPECT_EQ(buffer()[239], 'N');
  EXPECT_EQ(buffer()[240], 'Y');
  EXPECT_EQ(buffer()[241], '#');
  EXPECT_EQ(buffer().size(), 242u);
}

TEST_F(AccountPackTest, ANewRecordHasABlankReservedByte) {
  values().account_no = "1";
  PackAccount();
  EXPECT_EQ(buffer()[241], ' ');
}

TEST_F(AccountPackTest, TextIsCutOrPaddedToItsWidth) {
  values().name = std::string(40, 'x');
  values().phone = "555";
  PackAccount();
  UnpackAccount();
  EXPECT_EQ(values().name, std::string(35, 'x'));
  // Unpacking does not trim, so a short value comes back with its padding: 3 characters and 10
  // blanks for the 13 of the phone field.
  EXPECT_EQ(values().phone, "555" + std::string(10, ' '));
  EXPECT_EQ(buffer().substr(47, 1), " ") << "the cut name does not run into address_1";
}

TEST_F(AccountPackTest, AmountsSurviveExactly) {
  values().balance_30 = -330;
  // This sum is not the same double as 0.3, so a format that rounded to a few decimals would fail
  // the exact comparison below.
  values().balance_60 = 0.1 + 0.2;
  values().period_payments = 1234567.89;
  PackAccount();
  // Clears the fields so that what is compared can only have come from the buffer.
  values() = AccountValues{};
  UnpackAccount();
  EXPECT_EQ(values().balance_30, -330.0);
  EXPECT_EQ(values().balance_60, 0.1 + 0.2);
  EXPECT_EQ(values().period_payments, 1234567.89);
}

TEST_F(AccountPackTest, FlagsUnpackAsNoOnlyForAStoredN) {
  const std::pair<char, const char*> cases[] = {{' ', "Y"}, {'n', "Y"}, {'Y', "Y"}, {'N', "N"}};
  for (auto [byte, flag] : cases) {
    // The bytes are set directly, as stored records may hold values other than Y and N. A blank or
    // a lowercase n counts as yes.
    account_file.record_buffer[239] = byte;
    account_file.record_buffer[240] = byte;
    UnpackAccount();
    EXPECT_EQ(values().label_flag, flag) << "byte '" << byte << "'";
    EXPECT_EQ(values().interest_flag, flag) << "byte '" << byte << "'";
  }
}

TEST(AccountKeyTest, KeyBufferIsTwelveCharacters) {
  SetAccountKey("1001");
  EXPECT_EQ(account_file.key_buffer, "1001        ");
  // Sixteen characters are cut to the first twelve, the width of the account number in the record.
  SetAccountKey("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(account_file.key_buffer, "ABCDEFGHIJKL");
}

}  // namespace
}  // namespace mxv
