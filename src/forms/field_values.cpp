#include "forms/field_values.h"

#include <array>
#include <vector>

#include "forms/current_form.h"
#include "forms/field_format.h"
#include "forms/form_definitions.h"
#include "forms/form_state.h"
#include "forms/form_values.h"
#include "platform/written_amount.h"
#include "ui/number_text.h"

namespace mxv {

namespace {

// Fields 1-13 of the two account forms.
std::vector<FieldValueRef> AccountValueRefs() {
  AccountFormValues& a = account_form_values;
  return {&a.account_no, &a.name,       &a.address_1,     &a.address_2, &a.address_3,
          &a.phone,      &a.tax_code,   &a.label_flag,    &a.interest_flag,
          &a.comments,   &a.balance_30, &a.balance_60,    &a.balance_90};
}

// Fields 1-8 of the charge-entry and payment-entry forms: the account summary.
std::vector<FieldValueRef> SummaryValueRefs() {
  TransactionFormValues& t = transaction_form_values;
  return {&t.account_no, &t.name,       &t.period_charges, &t.balance_30,
          &t.balance_60, &t.balance_90, &t.balance_total,  &t.comments};
}

std::vector<FieldValueRef> Join(std::vector<FieldValueRef> first, std::vector<FieldValueRef> more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

std::array<std::vector<FieldValueRef>, kFormCount> BuildValueTable() {
  CompanyFormValues& c = company_form_values;
  AccountFormValues& a = account_form_values;
  TransactionFormValues& t = transaction_form_values;
  return {
      std::vector<FieldValueRef>{&c.lines[1], &c.lines[2], &c.lines[3], &c.lines[4], &c.lines[5],
                                 &c.lines[6], &c.lines[7]},
      AccountValueRefs(),
      Join(AccountValueRefs(), {&a.balance_total}),
      Join(SummaryValueRefs(), {&t.amount, &t.tax_amount, &t.other_amount, &t.tax_code, &t.date,
                                &t.reference, &t.description, &t.charge_total}),
      {&t.account_no, &t.name, &t.amount, &t.tax_amount, &t.other_amount, &t.tax_code, &t.date,
       &t.reference, &t.description, &t.charge_total},
      Join(SummaryValueRefs(), {&t.date, &t.reference, &t.description, &t.amount}),
      {&t.account_no, &t.name, &t.date, &t.reference, &t.description, &t.amount},
  };
}

}  // namespace

FieldValueRef FieldValue(int form, int field) {
  static const std::array<std::vector<FieldValueRef>, kFormCount> table = BuildValueTable();
  return table.at(form - 1).at(field - 1);
}

void GetFieldValue(int form, int field) {
  form_state.field = ReadFieldDef(form, field);
  const FieldValueRef value = FieldValue(form, field);
  if (auto* text = std::get_if<std::string*>(&value)) {
    form_state.field_text = **text;
  } else {
    // As written: a sum a hair below a cent (a payment of 150 on 3.99, 12.30 and 100.00 leaves
    // -33.70999999999998) would show, its decimals cut, a cent less than it stands for.
    form_state.field_text = NumberToText(AsWritten(*std::get<double*>(value)));
    // A figure wider than its input field is shown whole and passed over: typed over in the
    // positions it has, it was stored cut short (12,345,678.00 as 2,345,678.05).
    if (!NumberFitsField(form_state.field_text)) form_state.field.is_protected = true;
  }
}

void PutFieldValue(int form, int field) {
  const FieldValueRef value = FieldValue(form, field);
  if (auto* text = std::get_if<std::string*>(&value))
    **text = form_state.field_text;
  else
    *std::get<double*>(value) = TextToNumber(form_state.field_text);
}

}  // namespace mxv
