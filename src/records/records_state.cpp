/*
 * Puts the record files' shared state back to its starting values. record_status is cleared last,
 * so no status from the earlier steps survives.
 */
#include "records/records_state.h"

#include "platform/platform_state.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/transaction_file.h"
#include "store/store_state.h"

namespace mxv {

void ResetRecordsState() {
  ResetPlatformState();
  ResetStoreState();
  account_file = AccountFileState{};
  transaction_file = TransactionFileState{};
  period_file = PeriodFileState{};
  record_status = 0;
}

}  // namespace mxv
