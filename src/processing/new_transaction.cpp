#include "processing/new_transaction.h"

#include "records/record_manager.h"
#include "records/transaction_file.h"

namespace mxv {

void InsertNewTransaction() {
  // Packing writes every field but leaves the reserved bytes as the buffer holds them.
  transaction_file.record_buffer.assign(kTransactionRecordLength, ' ');
  PackTransaction();
  TransactionCall(kOpInsert);
}

}  // namespace mxv
