/*
 * Steps through the transaction file until record_status turns nonzero, handing matching records
 * to the caller's function and testing for cancel and page end as it goes.
 */
#include "reports/pending_report.h"

#include "records/account_file.h"
#include "records/record_manager.h"
#include "reports/report_frame.h"

namespace mxv {

bool PrintPendingOfType(std::string_view type, void (*print_block)(const TransactionValues&),
                        void (*continuation_header)()) {
  TransactionCall(kOpGetFirst);
  while (record_status == 0) {
    UnpackTransaction();
    const TransactionValues& t = transaction_file.unpacked;
    if (t.type == type) print_block(t);
    if (CancelledAfterBlock(kPendingPageBreakAfter, continuation_header)) return false;
    SetTransactionKey(t.account_no);
    TransactionCall(kOpGetNext);
  }
  // A walk that finds no record of the type also ends here.
  return true;
}

}  // namespace mxv
