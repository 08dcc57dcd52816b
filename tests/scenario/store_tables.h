#pragma once
// A data folder's store looked at and changed from outside, as another tool would.
#include <string>
#include <vector>

#include "support/scenario.h"

namespace mxv::test {

// Takes a record file out of the folder's store, as if it had never been made.
void DropFromStore(const DataFolder& folder, const std::string& name);
// The record files the folder's store holds, sorted.
std::vector<std::string> NamesInStore(const DataFolder& folder);
// What SQLite's integrity check says of the folder's store ("ok" when whole).
std::string IntegrityOfStore(const DataFolder& folder);

}  // namespace mxv::test
