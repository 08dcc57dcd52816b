#pragma once
// Writing a new pending transaction: the entry screens and the interest charges.

namespace mxv {

// Inserts transaction_file.unpacked as a new record of the transaction file, its reserved bytes
// blank; the status is in record_status.
void InsertNewTransaction();

}  // namespace mxv
