#include "key_ordered_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace mxv {
namespace {

constexpr std::size_t kKey = 4;
constexpr std::size_t kLength = 10;

// Each record is its 4-byte key and its number as 6 digits.
std::string Record(const std::string& key, int number) {
  std::string digits = std::to_string(number);
  return key + std::string(6 - digits.size(), '0') + digits;
}

std::vector<std::pair<int, std::string>> Visited(KeyOrderedRecords& records, std::size_t stop_after = SIZE_MAX) {
  std::vector<std::pair<int, std::string>> seen;
  records.ForEach([&](int number, std::string_view record) {
    seen.emplace_back(number, std::string(record));
    return seen.size() < stop_after;
  });
  return seen;
}

// In memory and spread over temporary runs alike (a run of one record, of seven, or none).
TEST(KeyOrderedRecords, GivesKeyOrderWithEqualKeysInTheOrderAdded) {
  for (std::size_t memory : {std::size_t{1}, std::size_t{7 * 20}, std::size_t{1} << 20}) {
    SCOPED_TRACE(memory);
    KeyOrderedRecords records(kLength, kKey, memory);
    std::mt19937 random(7);
    std::vector<std::pair<int, std::string>> expected;
    for (int number = 2; number < 302; ++number) {
      // Keys that differ only in a high byte, so that a signed comparison would misplace them.
      std::string key = {'k', static_cast<char>(random() % 2 ? 0x41 : 0xE1), static_cast<char>('0' + random() % 10), ' '};
      records.Add(number, Record(key, number));
      expected.emplace_back(number, Record(key, number));
    }
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      return std::lexicographical_compare(a.second.begin(), a.second.begin() + kKey, b.second.begin(),
                                          b.second.begin() + kKey, [](char x, char y) {
                                            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                          });
    });
    EXPECT_EQ(records.size(), 300u);
    EXPECT_EQ(Visited(records), expected);
    EXPECT_EQ(Visited(records), expected) << "a second walk";
    const auto first_five = Visited(records, 5);
    EXPECT_EQ(first_five, std::vector(expected.begin(), expected.begin() + 5)) << "a walk that stops";
  }
}

TEST(KeyOrderedRecords, NoRecordsGiveNoVisits) {
  KeyOrderedRecords records(kLength, kKey, 1);
  EXPECT_TRUE(Visited(records).empty());
  EXPECT_EQ(records.size(), 0u);
}

}  // namespace
}  // namespace mxv
