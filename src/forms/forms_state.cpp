#include "forms/forms_state.h"

#include "forms/form_state.h"
#include "forms/form_values.h"
#include "records/records_state.h"
#include "ui/ui_state.h"

namespace mxv {

void ResetFormsState() {
  ResetUiState();
  ResetRecordsState();
  form_state = FormState{};
  company_form_values = CompanyFormValues{};
  account_form_values = AccountFormValues{};
  transaction_form_values = TransactionFormValues{};
  entry_defaults = EntryDefaults{};
  chosen_account_no.clear();
}

}  // namespace mxv
