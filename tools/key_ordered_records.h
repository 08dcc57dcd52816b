#pragma once
// Records taken in any order and given back in key order, in bounded memory: past a limit they
// go to sorted runs in unnamed temporary files, merged when read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "temporary_file.h"

namespace mxv {

class KeyOrderedRecords {
 public:
  // Records of record_length bytes whose first key_length bytes are the key, compared byte by
  // byte; at most about memory_bytes of them are held in memory.
  KeyOrderedRecords(std::size_t record_length, std::size_t key_length,
                    std::size_t memory_bytes = std::size_t{16} << 20);
  // Adds a record of record_length bytes, numbered by the caller (its row); numbers must rise
  // from one call to the next. Raises IoFailure when a temporary file cannot be written.
  void Add(int number, std::string_view record);
  // Calls visit with each record and its number in key order, equal keys in the order added,
  // until visit returns false; may be called again. Raises IoFailure when a temporary file
  // cannot be read.
  using Visit = std::function<bool(int number, std::string_view record)>;
  void ForEach(const Visit& visit);
  std::size_t size() const { return size_; }

 private:
  using Run = TemporaryFile;

  std::string_view Entry(std::size_t i) const;
  void SortChunk();
  void SpillChunk();
  void MergeRuns(const Visit& visit);

  std::size_t key_length_;
  std::size_t entry_length_;  // the number, then the record
  std::size_t chunk_capacity_;
  std::string chunk_;               // entries in the order added
  std::vector<std::uint32_t> order_;  // the chunk's entries in key order, once sorted
  std::vector<Run> runs_;           // each sorted, in the order written
  std::size_t size_ = 0;
};

}  // namespace mxv
