#include "store/record_file_format.h"

#include "store/record_engine.h"

namespace mxv {

std::string MovedFileName(const std::string& name) { return name + ".old"; }

std::string RecordStoreSchema(const std::string& schema) {
  // mxv_files names each record file and its kind; mxv_moved lists older-layout files whose
  // records are in the store but which are still to be renamed.
  return "PRAGMA " + schema + ".application_id = " + std::to_string(kRecordStoreApplicationId) +
         ";\nPRAGMA " + schema + ".user_version = " + std::to_string(kRecordStoreFormat) +
         ";\nCREATE TABLE " + schema +
         ".mxv_files (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
         " record_length INTEGER NOT NULL, duplicates INTEGER NOT NULL);"
         "\nCREATE TABLE " + schema + ".mxv_moved (name TEXT PRIMARY KEY);\n";
}

std::string RecordTableName(std::int64_t id) { return "records_" + std::to_string(id); }

std::string RecordTableSchema(const std::string& schema, std::int64_t id, int record_length) {
  const std::string length = std::to_string(record_length);
  const std::string key_length = std::to_string(kRecordKeyLength);
  // Keys are BLOBs so that they compare byte by byte; the sequence keeps equal keys in entry order.
  return "CREATE TABLE " + schema + "." + RecordTableName(id) +
         " (\n"
         "  key BLOB NOT NULL CHECK (typeof(key) = 'blob' AND length(key) = " + key_length + "),\n"
         "  sequence INTEGER NOT NULL,\n"
         "  record BLOB NOT NULL CHECK (typeof(record) = 'blob' AND length(record) = " + length +
         "),\n"
         "  CHECK (key = substr(record, 1, " + key_length + ")),\n"
         "  PRIMARY KEY (key, sequence)) WITHOUT ROWID;\n";
}

}  // namespace mxv
