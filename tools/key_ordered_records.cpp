/*
 * Sorts fixed-length records by key within a memory limit. Add gathers entries in one chunk, and a
 * full chunk is sorted and written to a temporary file as a run. ForEach visits the sorted chunk
 * directly when there are no runs; otherwise it spills the rest and merges all runs. Equal keys
 * keep the order they were added in, which rests on the stable sort within a chunk and on the
 * order of runs_ between chunks.
 */
#include "key_ordered_records.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <queue>

#include "platform/io_failure.h"

namespace mxv {

namespace {

constexpr std::size_t kNumberLength = sizeof(std::int32_t);
constexpr std::size_t kRunBuffer = std::size_t{64} << 10;

int NumberOf(std::string_view entry) {
  std::int32_t number = 0;
  // Entries start at any offset in the chunk, so the number is copied out rather than read through
  // a cast pointer.
  std::memcpy(&number, entry.data(), kNumberLength);
  return number;
}

}  // namespace

// The capacity counts each entry's sort index too: with 96-byte records and the default 16 MiB,
// 16777216 / (100 + 4) gives 161319 entries. It is at least 1, so a record larger than the limit
// can still be held.
KeyOrderedRecords::KeyOrderedRecords(std::size_t record_length, std::size_t key_length,
                                     std::size_t memory_bytes)
    : key_length_(key_length),
      entry_length_(kNumberLength + record_length),
      chunk_capacity_(std::max<std::size_t>(1, memory_bytes / (entry_length_ + sizeof(std::uint32_t)))) {}

std::string_view KeyOrderedRecords::Entry(std::size_t i) const {
  return std::string_view(chunk_).substr(i * entry_length_, entry_length_);
}

void KeyOrderedRecords::Add(int number, std::string_view record) {
  // Checked before adding, so records that just fill the chunk stay in memory until one more
  // comes.
  if (chunk_.size() == chunk_capacity_ * entry_length_) SpillChunk();
  const auto stored = static_cast<std::int32_t>(number);
  chunk_.append(reinterpret_cast<const char*>(&stored), kNumberLength);
  chunk_.append(record);
  // Marks the chunk as unsorted; SortChunk takes a full-length order_ to mean that its work is
  // done.
  order_.clear();
  ++size_;
}

void KeyOrderedRecords::SortChunk() {
  const std::size_t count = chunk_.size() / entry_length_;
  if (order_.size() == count) return;
  order_.resize(count);
  for (std::size_t i = 0; i < count; ++i) order_[i] = static_cast<std::uint32_t>(i);
  // Entries were added in rising number, so a stable sort keeps equal keys in that order.
  std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::memcmp(Entry(a).data() + kNumberLength, Entry(b).data() + kNumberLength, key_length_) < 0;
  });
}

void KeyOrderedRecords::SpillChunk() {
  SortChunk();
  Run run = MakeTemporaryFile("sorting");
  // Must come before any other use of the file.
  std::setvbuf(run.get(), nullptr, _IOFBF, kRunBuffer);
  for (std::uint32_t i : order_)
    if (std::fwrite(Entry(i).data(), 1, entry_length_, run.get()) != entry_length_)
      RaiseErrno(errno, "a temporary file for sorting cannot be written");
  if (std::fflush(run.get()) != 0) RaiseErrno(errno, "a temporary file for sorting cannot be written");
  runs_.push_back(std::move(run));
  chunk_.clear();  // its room is kept for the next chunk
  order_.clear();
}

void KeyOrderedRecords::ForEach(const Visit& visit) {
  if (runs_.empty()) {
    SortChunk();
    for (std::uint32_t i : order_)
      if (!visit(NumberOf(Entry(i)), Entry(i).substr(kNumberLength))) return;
    return;
  }
  // The remaining entries are the newest, so they become the last run. A second call finds the
  // chunk empty and merges the same runs again.
  if (!chunk_.empty()) SpillChunk();
  MergeRuns(visit);
}

void KeyOrderedRecords::MergeRuns(const Visit& visit) {
  // One entry read ahead from each run; the heap's top is the run holding the least, earlier
  // runs first among equal keys (they hold the lower numbers).
  std::vector<std::string> heads(runs_.size(), std::string(entry_length_, '\0'));
  auto read_head = [&](std::size_t r) {
    const std::size_t got = std::fread(heads[r].data(), 1, entry_length_, runs_[r].get());
    if (got == entry_length_) return true;
    if (std::ferror(runs_[r].get())) RaiseErrno(errno, "a temporary file for sorting cannot be read");
    return false;
  };
  // priority_queue puts the greatest on top, so the order is reversed to bring up the least.
  auto later = [&](std::size_t a, std::size_t b) {
    const int order = std::memcmp(heads[a].data() + kNumberLength, heads[b].data() + kNumberLength, key_length_);
    return order != 0 ? order > 0 : a > b;
  };
  std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> heap(later);
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    // Each pass starts from the beginning of the runs, wherever the last one stopped.
    std::rewind(runs_[r].get());
    if (read_head(r)) heap.push(r);
  }
  while (!heap.empty()) {
    const std::size_t r = heap.top();
    heap.pop();
    if (!visit(NumberOf(heads[r]), std::string_view(heads[r]).substr(kNumberLength))) return;
    // The head is overwritten only while r is out of the heap, since the heap compares through
    // heads. The view given to visit is stale from here on.
    if (read_head(r)) heap.push(r);
  }
}

}  // namespace mxv
