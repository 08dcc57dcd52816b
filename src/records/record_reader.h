#pragma once
// A second cursor on an open record file, for reading it in key order without moving the
// file's own position (which the screen that asked may still stand on).
#include <string>

namespace mxv {

class RecordReader {
 public:
  // A cursor on the file that position_block was opened for, holding records of record_length.
  RecordReader(const std::string& position_block, int record_length);

  // Get Greater or Equal on the key (a shorter one counts as padded with blanks, a longer one
  // is cut to the key's width) and Get Next; true when a record was read.
  bool AtOrAfter(const std::string& key);
  bool Next();

  // The record last read and its key.
  const std::string& record() const { return record_; }
  const std::string& key() const { return key_; }

 private:
  bool Call(int op);

  std::string block_;
  std::string record_;
  std::string key_;
  int length_;
};

}  // namespace mxv
