// Filling the forms' values, moving them in and out of fields, and the running totals.
#include <gtest/gtest.h>

#include <string>

#include "form_test_fixture.h"
#include "forms/field_values.h"
#include "forms/form_state.h"
#include "forms/form_values.h"
#include "records/account_file.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"

namespace mxv::forms_test {
namespace {

// The text must not be longer than width: the subtraction is unsigned, so a negative result would
// become a huge count.
std::string Pad(const std::string& text, int width) {
  return text + std::string(width - text.size(), ' ');
}

class FormValuesTest : public FormsTest {
 protected:
  void SetUp() override {
    // The base must run first, because it zeroes the amounts in the same record buffers that are
    // filled below.
    FormsTest::SetUp();
    std::string& a = account_file.record_buffer;
    using A = AccountValues;
    WriteField(a, &A::account_no, "ACME01");
    WriteField(a, &A::name, "Acme Hardware");
    WriteField(a, &A::address_1, "1 Main St");
    WriteField(a, &A::phone, "(555)123-4567");
    WriteField(a, &A::comments, "pays late");
    WriteField(a, &A::tax_code, "07");
    WriteField(a, &A::label_flag, " ");
    WriteField(a, &A::interest_flag, "n");
    // The four amounts differ so that a total shows which of them it includes: 100 + 20.5 + 5 =
    // 125.5 without the period charges, 165.5 with them.
    WriteField(a, &A::period_charges, 40);
    WriteField(a, &A::balance_30, 100);
    WriteField(a, &A::balance_60, 20.5);
    WriteField(a, &A::balance_90, 5);

    std::string& t = transaction_file.record_buffer;
    using T = TransactionValues;
    WriteField(t, &T::account_no, "ACME01");
    WriteField(t, &T::name, "Acme Hardware");
    WriteField(t, &T::date, "12-01-26");
    WriteField(t, &T::reference, "INV7");
    WriteField(t, &T::description, "Nails");
    WriteField(t, &T::tax_code, "07");
    WriteField(t, &T::amount, 10);
    WriteField(t, &T::tax_amount, 0.6);
    WriteField(t, &T::other_amount, 1.25);

    // Entry forms take the account number from here, unpadded, while change forms take it from the
    // record, filled to the field's width.
    chosen_account_no = "ACME01";
    entry_defaults = {"12-22-26", "REF1", "Purchases"};
  }
};

TEST_F(FormValuesTest, ANewAccountStartsFromItsDefaults) {
  // A value from an earlier account, which loading form 2 must wipe.
  account_form_values.address_1 = "left over";
  LoadFormValues(2);
  const AccountFormValues& v = account_form_values;
  EXPECT_EQ(v.account_no, "ACME01");
  EXPECT_EQ(v.name, "");  // typed, never a default left standing
  EXPECT_EQ(v.tax_code, "00");
  EXPECT_EQ(v.label_flag, "Y");
  EXPECT_EQ(v.interest_flag, "Y");
  // The joined text is empty only if each of the five parts is.
  EXPECT_EQ(v.address_1 + v.address_2 + v.address_3 + v.phone + v.comments, "");
  EXPECT_EQ(v.balance_30 + v.balance_60 + v.balance_90, 0);
}

TEST_F(FormValuesTest, AnAccountChangeTakesTheRecordAsStored) {
  LoadFormValues(3);
  const AccountFormValues& v = account_form_values;
  EXPECT_EQ(v.account_no, Pad("ACME01", 12));
  EXPECT_EQ(v.name, Pad("Acme Hardware", 35));
  EXPECT_EQ(v.address_1, Pad("1 Main St", 35));
  EXPECT_EQ(v.phone, "(555)123-4567");
  EXPECT_EQ(v.comments, Pad("pays late", 32));
  EXPECT_EQ(v.tax_code, "07");
  EXPECT_EQ(v.label_flag, " ");  // raw: no Y/N rule here
  EXPECT_EQ(v.interest_flag, "n");
  EXPECT_DOUBLE_EQ(v.balance_total, 125.5);  // without the period charges
}

TEST_F(FormValuesTest, AChargeOrPaymentEntryShowsTheAccountAndStartsFresh) {
  transaction_form_values.tax_amount = 9;  // left over from an earlier charge
  // Forms 4 and 6 share transaction_form_values, so the second pass also starts from what the
  // first one loaded.
  for (int form : {4, 6}) {
    SCOPED_TRACE(form);
    LoadFormValues(form);
    const TransactionFormValues& v = transaction_form_values;
    EXPECT_EQ(v.account_no, "ACME01");
    EXPECT_EQ(v.name, Pad("Acme Hardware", 35));
    EXPECT_DOUBLE_EQ(v.period_charges, 40);
    // Here the period charges count: 40 + 100 + 20.5 + 5.
    EXPECT_DOUBLE_EQ(v.balance_total, 165.5);
    EXPECT_EQ(v.comments, Pad("pays late", 32));
    EXPECT_EQ(v.tax_code, "07");
    EXPECT_EQ(v.amount + v.tax_amount + v.other_amount + v.charge_total, 0);
    EXPECT_EQ(v.date, "12-22-26");
    // Only form 4 takes the default reference; form 6 starts with it empty, though both take the
    // default date and description.
    EXPECT_EQ(v.reference, form == 4 ? "REF1" : "");
    EXPECT_EQ(v.description, "Purchases");
  }
}

TEST_F(FormValuesTest, AChargeOrPaymentChangeTakesTheTransaction) {
  for (int form : {5, 7}) {
    SCOPED_TRACE(form);
    LoadFormValues(form);
    const TransactionFormValues& v = transaction_form_values;
    EXPECT_EQ(v.account_no, Pad("ACME01", 12));
    EXPECT_EQ(v.date, "12-01-26");
    EXPECT_EQ(v.reference, Pad("INV7", 8));
    EXPECT_EQ(v.description, Pad("Nails", 42));
    EXPECT_DOUBLE_EQ(v.amount, 10);
    EXPECT_DOUBLE_EQ(v.tax_amount, 0.6);
    EXPECT_EQ(v.tax_code, "07");
    // Loading leaves the total at 0 although the record holds 10, 0.6 and 1.25; the total appears
    // once the form runs.
    EXPECT_EQ(v.charge_total, 0);
  }
}

// Loading form 1 must leave the company lines alone, or text set by the caller before the form
// opens would be lost.
TEST_F(FormValuesTest, TheCompanyFormEditsTheLinesItsCallerPutInPlace) {
  company_form_values.lines[7] = "Thank you";
  LoadFormValues(1);
  EXPECT_EQ(company_form_values.lines[7], "Thank you");
}

TEST_F(FormValuesTest, FieldsShowTextsAsTheyAreAndNumbersAsNumberText) {
  LoadFormValues(4);
  // GetFieldValue delivers through form_state: it sets both the text and the definition of the
  // field, here the name on row 7.
  GetFieldValue(4, 2);
  EXPECT_EQ(form_state.field_text, Pad("Acme Hardware", 35));
  EXPECT_EQ(form_state.field.row, 7);
  GetFieldValue(4, 5);
  // The 60-day balance as number text, where a positive number begins with a blank.
  EXPECT_EQ(form_state.field_text, " 20.5");

  form_state.field_text = "   ";
  PutFieldValue(4, 9);
  EXPECT_EQ(transaction_form_values.amount, 0);  // an amount left empty stores 0
  // Leading blanks are skipped and the sign is kept when the text is turned back into a number.
  form_state.field_text = "     -3.25";
  PutFieldValue(4, 10);
  EXPECT_DOUBLE_EQ(transaction_form_values.tax_amount, -3.25);
}

TEST_F(FormValuesTest, TheChargeTotalFollowsAsSoonAsTheTaxesFieldIsLeft) {
  // One snapshot is taken per wait: waits 0 to 2 receive "1", "0" and Enter, so wait 3 is the
  // first one in the taxes field. There the total already holds the amount, and leaving the field
  // adds 0.60.
  Abandon(4, "10{Enter}0.60{Enter}");
  EXPECT_EQ(CellsText(AtWait(0), 21, 69, 10), "      0.00");
  EXPECT_EQ(CellsText(AtWait(3), 21, 69, 10), "     10.00");  // in the taxes field
  EXPECT_EQ(CellsText(LastInForm(), 21, 69, 10), "     10.60");
  EXPECT_DOUBLE_EQ(transaction_form_values.charge_total, 10.6);
}

TEST_F(FormValuesTest, TheAccountChangeTotalFollowsAChanged60DayBalance) {
  // Ctrl-End reaches the 90-day balance; Left on its first position the 60-day one.
  Abandon(3, "{CtrlEnd}{Left}25{Enter}");
  EXPECT_EQ(CellsText(AtWait(0), 21, 54, 11), "     125.50");
  // 25 replaces 20.5, so the total goes from 125.5 to 100 + 25 + 5 = 130.
  EXPECT_EQ(CellsText(LastInForm(), 21, 54, 11), "     130.00");
  EXPECT_DOUBLE_EQ(account_form_values.balance_60, 25);
  EXPECT_DOUBLE_EQ(account_form_values.balance_total, 130);
}

TEST_F(FormValuesTest, TheChangeFormsShowTheirTotalFromTheStart) {
  Run(5, "{Esc}");
  // The charge total is 10 + 0.6 + 1.25, computed before any key is typed.
  EXPECT_EQ(CellsText(AtWait(0), 20, 69, 10), "     11.85");
  Run(7, "{Esc}");
  // The payment form's total is the amount alone, without the tax and other amounts. Snapshots of
  // the first run are still in the list, so the last wait is asked for instead of wait 0.
  EXPECT_EQ(CellsText(AtWait(-1), 16, 69, 10), "     10.00");
}

TEST_F(FormValuesTest, ThePaymentChangeAmountCannotBeChanged) {
  // Enter through date, reference and description passes the protected amount and ends.
  EXPECT_EQ(Run(7, "{Enter}{Enter}{Enter}"), "\r");
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 10);
  // Three waits for three Enters: a fourth would mean the form had stopped at the amount.
  EXPECT_EQ(h.display.snapshots.size(), 3u);
}

TEST_F(FormValuesTest, AProtectedTextComesBackFilledToItsFieldLength) {
  Run(4, "{Esc}");
  // The number was loaded as the six characters of chosen_account_no; running the form stores it
  // back at the field's 12, even though nothing was typed.
  EXPECT_EQ(transaction_form_values.account_no, Pad("ACME01", 12));
}

}  // namespace
}  // namespace mxv::forms_test
