/*
 * Reads records through a cursor of its own: the constructor copies the position block, and both
 * reads go through Call, which hands the record manager this object's own block, record and key.
 */
#include "records/record_reader.h"

#include "records/record_manager.h"
#include "records/record_tables.h"

namespace mxv {

namespace {
constexpr std::size_t kKeyLength = kKeyWidth;
}  // namespace

RecordReader::RecordReader(const std::string& position_block, int record_length)
    : block_(position_block),
      record_(static_cast<std::size_t>(record_length), ' '),
      key_(kKeyLength, ' '),
      length_(record_length) {}

bool RecordReader::AtOrAfter(const std::string& key) {
  key_ = key.substr(0, kKeyLength);
  key_.resize(kKeyLength, ' ');
  return Call(kOpGetGreaterOrEqual);
}

bool RecordReader::Next() { return Call(kOpGetNext); }

bool RecordReader::Call(int op) {
  int status = 0;
  // A local copy, so whatever the call does to the length, the next one starts again from the full
  // record length.
  int length = length_;
  RecordManagerCall(op, status, block_, record_, length, key_, 0);
  return status == 0;
}

}  // namespace mxv
