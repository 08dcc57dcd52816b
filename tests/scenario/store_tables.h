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
// Every record of every record file of the store, with where it is filed, as text.
std::string StoreContents(const DataFolder& folder);
// Changes the first byte of a record as a disk or another tool might, leaving it filed where
// it was: entry number entry (0 the first) among the records filed under account_no.
void DamageFirstByte(const DataFolder& folder, const std::string& name,
                     const std::string& account_no, int entry, char first_byte);

}  // namespace mxv::test
