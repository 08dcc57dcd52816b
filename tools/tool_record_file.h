#pragma once
// A record file as mxvfile uses it: opened by its path through the record manager, and closed
// (the record manager stopped) when it goes.
#include <string>

#include "records/record_layout.h"

namespace mxv {

struct ToolRecordFile {
  ToolRecordFile() = default;
  ToolRecordFile(const ToolRecordFile&) = delete;
  ToolRecordFile& operator=(const ToolRecordFile&) = delete;
  ~ToolRecordFile();

  std::string path;
  std::string position_block;
  std::string record;
  std::string key;
  int data_length = 0;
  const RecordLayout* layout = nullptr;
  bool opened = false;  // whether the record manager has the file open
  int open_status = 0;  // the record manager's status of the open
};

// Opens the record file at path; false, with the reason on standard error, when it does not open
// or is none of the program's three kinds.
bool OpenToolRecordFile(const std::string& path, ToolRecordFile& file);
// Runs op on the file; returns the status.
int CallToolRecordFile(ToolRecordFile& file, int op);

}  // namespace mxv
