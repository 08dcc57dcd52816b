#pragma once
// A record file as mxvfile uses it: opened by its path through the record manager.
#include <string>

#include "records/record_layout.h"

namespace mxv {

struct ToolRecordFile {
  std::string path;
  std::string position_block;
  std::string record;
  std::string key;
  int data_length = 0;
  const RecordLayout* layout = nullptr;
};

// Opens the record file at path; false, with the reason on standard error, when it does not open
// or is none of the program's three kinds.
bool OpenToolRecordFile(const std::string& path, ToolRecordFile& file);
// Runs op on the file; returns the status.
int CallToolRecordFile(ToolRecordFile& file, int op);
// Closes the file and stops the record manager.
void CloseToolRecordFile(ToolRecordFile& file);

}  // namespace mxv
