/*
 * Opens a record file through the record manager, runs operations on it and closes it on
 * destruction. The open sets the data length, which picks the layout and sizes the record buffer.
 * Later calls work on the same buffers, held in the ToolRecordFile.
 */
#include "tool_record_file.h"

#include <iostream>

#include "records/record_manager.h"
#include "records/record_tables.h"

namespace mxv {

bool OpenToolRecordFile(const std::string& path, ToolRecordFile& file) {
  file.path = path;
  file.position_block.assign(kPositionBlockLength, ' ');
  file.key.assign(kKeyWidth, ' ');
  int status = 0;
  OpenRecordPath(status, file.position_block, file.data_length, path);
  // Kept for the caller too: restore tells a store in use from a damaged one by it.
  file.open_status = status;
  const char* reason = status == kStatusFileNotFound   ? "no such file"
                       : status == kStatusNotRecordFile ? "not a record file"
                       : status == kStatusFileLocked    ? "in use by another program"
                       : status == kStatusTwoLayouts
                           ? "the folder holds both MXVAR.DB and record files of the older layout"
                             " (MXVARACT.DAT, MXVARTRN.DAT, MXVARPRD.DAT); keep one of the two"
                       : status != 0                    ? "cannot be opened"
                                                        : nullptr;
  if (reason == nullptr) {
    // Set before the layout is looked up, so that a file of no known kind, refused below, is still
    // closed by the destructor.
    file.opened = true;
    file.layout = LayoutOfLength(file.data_length);
    if (file.layout != nullptr) {
      file.record.assign(file.data_length, ' ');
      return true;
    }
    reason = "a record file of none of the program's three kinds";
  }
  std::cerr << "mxvfile: " << path << ": " << reason << "\n";
  return false;
}

int CallToolRecordFile(ToolRecordFile& file, int op) {
  int status = 0;
  RecordManagerCall(op, status, file.position_block, file.record, file.data_length, file.key, 0);
  return status;
}

ToolRecordFile::~ToolRecordFile() {
  // After a failed open neither the close nor the stop is sent.
  if (!opened) return;
  CallToolRecordFile(*this, kOpClose);  // a batch still open ends uncommitted
  CallToolRecordFile(*this, kOpStop);
}

}  // namespace mxv
