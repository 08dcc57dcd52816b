/*
 * Reads and alters the SQLite file MXVAR.DB of a data folder with plain SQL. Each query goes
 * through OnStore, which opens a connection for that one call and closes it again, so connection
 * settings do not carry over to the next call. A record file is found by its name in mxv_files,
 * and its id there gives the table with its records, such as records_7 for id 7. Failures reach
 * the test as exceptions.
 */
#include "store_tables.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace mxv::test {

namespace {

// Runs sql on the folder's store; the first column of every row.
std::vector<std::string> OnStore(const DataFolder& folder, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> column;
  // Opened without the create flag, so a missing store is an error and not a new empty database.
  if (sqlite3_open_v2(folder.File("MXVAR.DB").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
          SQLITE_OK &&
      sqlite3_exec(
          db, sql.c_str(),
          [](void* out, int, char** values, char**) {
            // SQL NULL arrives as a null pointer and becomes an empty string; returning 0 lets
            // sqlite3_exec go on to the next row.
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
            return 0;
          },
          &column, nullptr) == SQLITE_OK) {
    sqlite3_close(db);
    return column;
  }
  // The message belongs to the connection, so it is copied before the close.
  std::string reason = sqlite3_errmsg(db);
  sqlite3_close(db);
  throw std::runtime_error("the store of " + folder.path() + ": " + reason);
}

// The table that holds a record file.
std::string TableOf(const DataFolder& folder, const std::string& name) {
  const std::vector<std::string> table =
      OnStore(folder, "SELECT 'records_' || id FROM mxv_files WHERE name = '" + name + "'");
  if (table.size() != 1) throw std::runtime_error("the store holds no " + name);
  return table.front();
}

// The record length of a record file.
int RecordLength(const DataFolder& folder, const std::string& name) {
  return std::stoi(
      OnStore(folder, "SELECT record_length FROM mxv_files WHERE name = '" + name + "'").at(0));
}

// A blob literal of the bytes.
std::string BlobLiteral(const std::string& bytes) {
  std::string literal = "X'";
  // Unsigned, because a negative char would be widened with its sign: byte E9 would print as
  // FFFFFFE9 and be cut to FF in the buffer.
  for (unsigned char c : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", c);
    literal += hex;
  }
  return literal + "'";
}

}  // namespace

std::string StoreContents(const DataFolder& folder) {
  std::string contents;
  for (const std::string& name : NamesInStore(folder)) {
    contents += name + "\n";
    // Hex keeps unprintable bytes readable, and the ordering makes the text independent of how
    // SQLite stores the rows. Key "A", sequence 1, record "B" gives "41 1 42".
    for (const std::string& row :
         OnStore(folder, "SELECT hex(key) || ' ' || sequence || ' ' || hex(record) FROM " +
                             TableOf(folder, name) + " ORDER BY key, sequence"))
      contents += row + "\n";
  }
  return contents;
}

void DamageFirstByte(const DataFolder& folder, const std::string& name,
                     const std::string& account_no, int entry, char first_byte) {
  std::string key = account_no;
  // Keys are compared as 12 bytes padded with blanks.
  key.resize(12, ' ');
  const std::string table = TableOf(folder, name);
  // The store's own check would refuse the change, as it refuses every write of the program.
  const std::vector<std::string> changed = OnStore(
      folder, "PRAGMA ignore_check_constraints = 1; UPDATE " + table +
                  " SET record = CAST(" + BlobLiteral(std::string(1, first_byte)) +
                  " || substr(record, 2) AS BLOB) WHERE key = " + BlobLiteral(key) +
                  " AND sequence = (SELECT sequence FROM " + table + " WHERE key = " +
                  BlobLiteral(key) + " ORDER BY sequence LIMIT 1 OFFSET " +
                  std::to_string(entry) + "); SELECT changes() || ' ' || (SELECT count(*) FROM " +
                  table + " WHERE length(record) != " + std::to_string(RecordLength(folder, name)) +
                  ");");
  // One row changed, and no record of a wrong length in the table. An entry past the last makes
  // the subquery NULL, which matches no row, so the count is 0.
  if (changed != std::vector<std::string>{"1 0"})
    throw std::runtime_error("no entry " + std::to_string(entry) + " of " + account_no + " in " +
                             name);
}

void DropFromStore(const DataFolder& folder, const std::string& name) {
  // The query writes the statements to run, since SQL cannot compute a table name: id 7 gives
  // "DROP TABLE records_7; DELETE FROM mxv_files WHERE id = 7".
  const std::vector<std::string> drop = OnStore(
      folder, "SELECT 'DROP TABLE records_' || id || '; DELETE FROM mxv_files WHERE id = ' || id "
              "FROM mxv_files WHERE name = '" + name + "'");
  if (drop.size() != 1) throw std::runtime_error("the store holds no " + name);
  OnStore(folder, drop.front());
}

std::vector<std::string> NamesInStore(const DataFolder& folder) {
  return OnStore(folder, "SELECT name FROM mxv_files ORDER BY name");
}

std::string IntegrityOfStore(const DataFolder& folder) {
  std::string result;
  for (const std::string& line : OnStore(folder, "PRAGMA integrity_check"))
    result += (result.empty() ? "" : "; ") + line;
  return result;
}

}  // namespace mxv::test
