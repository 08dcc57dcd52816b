#pragma once
// How record files lie in a PostgreSQL database: a catalogue (mxv_file) naming each record file
// with its record length and whether its key repeats, a sequence numbering records in entry
// order, and one table per record file keyed by (key, sequence), the key as bytes so that it
// orders byte by byte.
#include <optional>
#include <string>
#include <vector>

namespace mxv {

// The record file a path names (its last part, in upper case); nullopt when that is no DOS-style
// name of letters, digits and '_' (at most eight, a dot and three).
std::optional<std::string> RecordFileNameOfPath(const std::string& path);
// The table of a record file: its name before the dot, in lower case.
std::string TableIdentifier(const std::string& file_name);

// The statements that make the catalogue and the entry sequence when they are missing.
std::string CatalogueSchema();
// The statements that make the table of settings (the settings files' texts) and the table of
// change counts (how often each named thing was changed, to tell a change since a moment) when
// missing.
std::string SettingsSchema();
// The statement that makes the empty table of a record file.
std::string TableSchema(const std::string& identifier);

// A column of a record file's view: a field of the record as the view shows it.
struct ViewColumn {
  enum class Kind { kText, kAmount, kFlag };
  std::string name;
  int offset = 0;
  int width = 0;
  Kind kind = Kind::kText;
};
// The statements that make (or replace) the functions the views read fields with: text in code
// page 437 without its trailing blanks, an 8-byte little-endian double.
std::string ViewFunctionsSchema();
// The statement that makes (or replaces) the read-only view of a record file's table: one
// typed column per field, the records in file order. Its name is the table's with "_view".
std::string ViewSchema(const std::string& identifier, const std::vector<ViewColumn>& columns);

// A statement the engine prepares once per table, by name.
struct TableStatement {
  const char* name;
  std::string sql;
};
// Reads (from a key on, after a place; locked for a batch), insert, update and delete, and the
// three writes for many rows at once (insert_rows, update_rows, delete_rows).
std::vector<TableStatement> TableStatements(const std::string& identifier);

}  // namespace mxv
