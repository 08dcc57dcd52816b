#include "store/record_file_format.h"

#include "store/record_engine.h"

namespace mxv {

std::string RecordFileSchema(int record_length, bool duplicates) {
  const std::string length = std::to_string(record_length);
  // Keys are BLOBs so that they compare byte by byte; the sequence keeps equal keys in entry order.
  return "PRAGMA application_id = " + std::to_string(kRecordFileApplicationId) +
         ";\nPRAGMA user_version = " + std::to_string(kRecordFileFormat) +
         ";\nCREATE TABLE mxv_file (record_length INTEGER NOT NULL, duplicates INTEGER NOT NULL);"
         "\nINSERT INTO mxv_file VALUES (" + length + ", " + (duplicates ? "1" : "0") + ");"
         "\nCREATE TABLE records (\n"
         "  key BLOB NOT NULL CHECK (typeof(key) = 'blob' AND length(key) = " +
         std::to_string(kRecordKeyLength) + "),\n"
         "  sequence INTEGER NOT NULL,\n"
         "  record BLOB NOT NULL CHECK (typeof(record) = 'blob' AND length(record) = " + length +
         "),\n"
         "  CHECK (key = substr(record, 1, " + std::to_string(kRecordKeyLength) + ")),\n"
         "  PRIMARY KEY (key, sequence)) WITHOUT ROWID;\n";
}

}  // namespace mxv
