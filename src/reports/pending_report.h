#pragma once
// What the charges and payments reports, the lists of pending transactions, share.
#include <string_view>

#include "records/transaction_file.h"

namespace mxv {

// The account line of a pending transaction: account number (11 columns) and name.
inline constexpr std::string_view kPendingAccountLine =
    "  \\         \\          \\                                 \\ ";
inline constexpr std::string_view kPendingAccountHeading = "  Account              Name";
// A page of a pending report breaks once line_count passes this.
inline constexpr int kPendingPageBreakAfter = 58;

// Walks the transaction file in key order, printing print_block for the records of the type
// ("C" or "P"); after every record, printed or not, a C cancels or the page may break (with
// continuation_header). Answers false when cancelled.
bool PrintPendingOfType(std::string_view type, void (*print_block)(const TransactionValues&),
                        void (*continuation_header)());

}  // namespace mxv
