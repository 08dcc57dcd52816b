#pragma once
// The one call into the record manager, with the record manager's published operation codes.
#include <string>

namespace mxv {

enum RecordOp : int {
  kOpOpen = 0,
  kOpClose = 1,
  kOpInsert = 2,
  kOpUpdate = 3,
  kOpDelete = 4,
  kOpGetEqual = 5,
  kOpGetNext = 6,
  kOpGetGreaterOrEqual = 9,
  kOpGetFirst = 12,
  kOpBeginTransaction = 19,
  kOpEndTransaction = 20,
  kOpAbortTransaction = 21,
  kOpStop = 25,
};

inline constexpr int kStatusShortPositionBlock = 23;

// Runs op on the file whose 128-byte position block is given. status 0 is success.
// Open: key_buffer holds the file name; data_length is 0 in and the record length out.
// Reads copy the record into data_buffer; writes take it from there. Unexpected write
// failures raise IoFailure (a duplicate account number and "no current record" are statuses).
void RecordManagerCall(int op, int& status, std::string& position_block, std::string& data_buffer,
                       int& data_length, std::string& key_buffer, int key_number);

}  // namespace mxv
