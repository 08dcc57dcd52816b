// The charge-entry and payment-entry screens: what is stored and what the next entry offers.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "forms/form_values.h"
#include "processing/charge_entry.h"
#include "processing/payment_entry.h"

namespace mxv::test {
namespace {

class TransactionEntryTest : public EntryScreensTest {
 protected:
  TransactionEntryTest() { AddAccount(Account("A100", "Smith Hardware", "07")); }

  // Runs an entry screen with the keys, forgetting the screens shown before.
  void Run(void (*entry)(), const std::string& keys) {
    headless_.display.snapshots.clear();
    Keys(keys);
    entry();
  }

  // After "number, Esc on the form, Esc at the prompt": the form as it waited for its first key.
  const Screen& FormShown() const {
    const std::vector<Screen>& shown = headless_.display.snapshots;
    EXPECT_GE(shown.size(), 2u);
    return shown.size() >= 2 ? shown[shown.size() - 2] : screen();
  }
};

TEST_F(TransactionEntryTest, ChargeTakesTheTypedTaxCodeAndTheNextChargeStartsFromIt) {
  // Amount, taxes, other, tax code, date, reference, description.
  Run(ChargeEntry,
      "A100{Enter}10{Enter}.60{Enter}{Enter}05{Enter}12-01-26{Enter}INV1{Enter}"
      "Nails and screws{F10}{Esc}");
  const std::vector<TransactionValues> pending = Transactions();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].tax_code, "05");
  EXPECT_EQ(pending[0].date, "12-01-26");
  EXPECT_EQ(Trimmed(pending[0].reference), "INV1");
  EXPECT_EQ(Trimmed(pending[0].description), "Nails and screws");
  EXPECT_EQ(entry_defaults.date, "12-01-26");
  EXPECT_EQ(entry_defaults.reference, "INV1");
  EXPECT_EQ(entry_defaults.description, "Nails and screws");

  Run(ChargeEntry, "A100{Enter}{Esc}{Esc}");
  const Screen& next = FormShown();
  EXPECT_EQ(TextAt(next, 21, 2, 8), "12-01-26");
  EXPECT_EQ(TextAt(next, 21, 13, 8), "INV1    ");
  EXPECT_EQ(TextAt(next, 21, 24, 16), "Nails and screws");
  EXPECT_EQ(TextAt(next, 16, 76, 2), "07");  // the account's tax code again
  EXPECT_EQ(TextAt(next, 16, 10, 10), "      0.00");
}

TEST_F(TransactionEntryTest, PaymentKeepsTheAccountsTaxCodeAndAlwaysStartsWithoutAReference) {
  entry_defaults = EntryDefaults{"12-22-26", "INV9", "Payment"};
  // Date, reference, description, amount.
  Run(PaymentEntry, "A100{Enter}12-03-26{Enter}CHK12{Enter}{Enter}150{F10}{Esc}");
  const std::vector<TransactionValues> pending = Transactions();
  ASSERT_EQ(pending.size(), 1u);
  const TransactionValues& payment = pending[0];
  EXPECT_EQ(payment.type, "P");
  EXPECT_EQ(payment.amount, 150);
  EXPECT_EQ(payment.tax_amount, 0);
  EXPECT_EQ(payment.other_amount, 0);
  EXPECT_EQ(payment.tax_code, "07");
  EXPECT_EQ(Trimmed(payment.name), "Smith Hardware");
  EXPECT_EQ(Trimmed(payment.reference), "CHK12");
  EXPECT_EQ(entry_defaults.date, "12-03-26");
  EXPECT_EQ(entry_defaults.reference, "INV9");  // payments leave the charges' reference alone
  EXPECT_EQ(StatusFileText(), "\"Y\",\"N\",\"N\",\"N\",.01\r\n");

  Run(PaymentEntry, "A100{Enter}{Esc}{Esc}");
  const Screen& next = FormShown();
  EXPECT_EQ(TextAt(next, 19, 2, 8), "12-03-26");
  EXPECT_EQ(TextAt(next, 19, 13, 8), "        ");
  EXPECT_EQ(TextAt(next, 19, 24, 7), "Payment");
}

// F4 has no use on the entry forms: the Esc after it leaves.
TEST_F(TransactionEntryTest, LeavingTheFormWithEscF8OrF4StoresNothingAndKeepsTheFlags) {
  const std::string status_before = StatusFileText();
  for (void (*entry)() : {ChargeEntry, PaymentEntry}) {
    for (const char* key : {"{Esc}Y{Enter}", "{F8}Y{Enter}", "{F4}{Esc}Y{Enter}"}) {
      SCOPED_TRACE(key);
      Run(entry, std::string("A100{Enter}25") + key + "{Esc}");
    }
  }
  EXPECT_TRUE(Transactions().empty());
  EXPECT_EQ(StatusFileText(), status_before);
  EXPECT_EQ(entry_defaults.description, "Purchases");
}

}  // namespace
}  // namespace mxv::test
