#include "records/record_layout.h"

#include <array>

#include "records/account_file.h"
#include "records/period_file.h"
#include "records/transaction_file.h"

namespace mxv {

const RecordLayout& AccountLayout() {
  namespace at = account_offset;
  static const RecordLayout layout{"MXVARACT.DAT", kAccountRecordLength, false,
                                   {{"account_no", at::kAccountNo, 12, FieldKind::kAccountNo},
                                    {"name", at::kName, 35, FieldKind::kText},
                                    {"address_1", at::kAddress1, 35, FieldKind::kText},
                                    {"address_2", at::kAddress2, 35, FieldKind::kText},
                                    {"address_3", at::kAddress3, 35, FieldKind::kText},
                                    {"phone", at::kPhone, 13, FieldKind::kText},
                                    {"comments", at::kComments, 32, FieldKind::kText},
                                    {"period_charges", at::kPeriodCharges, 8, FieldKind::kAmount},
                                    {"balance_30", at::kBalance30, 8, FieldKind::kAmount},
                                    {"balance_60", at::kBalance60, 8, FieldKind::kAmount},
                                    {"balance_90", at::kBalance90, 8, FieldKind::kAmount},
                                    {"period_payments", at::kPeriodPayments, 8, FieldKind::kAmount},
                                    {"tax_code", at::kTaxCode, 2, FieldKind::kText},
                                    {"label_flag", at::kLabelFlag, 1, FieldKind::kFlag},
                                    {"interest_flag", at::kInterestFlag, 1, FieldKind::kFlag}}};
  return layout;
}

const RecordLayout& TransactionLayout() {
  namespace at = transaction_offset;
  static const RecordLayout layout{"MXVARTRN.DAT", kTransactionRecordLength, true,
                                   {{"account_no", at::kAccountNo, 12, FieldKind::kAccountNo},
                                    {"name", at::kName, 35, FieldKind::kText},
                                    {"date", at::kDate, 8, FieldKind::kText},
                                    {"reference", at::kReference, 8, FieldKind::kText},
                                    {"description", at::kDescription, 42, FieldKind::kText},
                                    {"amount", at::kAmount, 8, FieldKind::kAmount},
                                    {"type", at::kType, 1, FieldKind::kEntryType},
                                    {"tax_amount", at::kTaxAmount, 8, FieldKind::kAmount},
                                    {"other_amount", at::kOtherAmount, 8, FieldKind::kAmount},
                                    {"tax_code", at::kTaxCode, 2, FieldKind::kText}}};
  return layout;
}

const RecordLayout& PeriodLayout() {
  namespace at = period_offset;
  static const RecordLayout layout{"MXVARPRD.DAT", kPeriodRecordLength, true,
                                   {{"account_no", at::kAccountNo, 12, FieldKind::kAccountNo},
                                    {"date", at::kDate, 8, FieldKind::kText},
                                    {"reference", at::kReference, 8, FieldKind::kText},
                                    {"other_amount", at::kOtherAmount, 8, FieldKind::kAmount},
                                    {"description", at::kDescription, 42, FieldKind::kText},
                                    {"amount", at::kAmount, 8, FieldKind::kAmount},
                                    {"type", at::kType, 1, FieldKind::kEntryType},
                                    {"tax_amount", at::kTaxAmount, 8, FieldKind::kAmount},
                                    {"tax_code", at::kTaxCode, 2, FieldKind::kText}}};
  return layout;
}

std::span<const RecordLayout* const> RecordLayouts() {
  static const std::array<const RecordLayout*, 3> layouts{&AccountLayout(), &TransactionLayout(),
                                                          &PeriodLayout()};
  return layouts;
}

const RecordLayout* LayoutOfLength(int record_length) {
  for (const RecordLayout* layout : RecordLayouts())
    if (layout->record_length == record_length) return layout;
  return nullptr;
}

}  // namespace mxv
