#include "store_tables.h"

#include <sqlite3.h>

#include <stdexcept>

namespace mxv::test {

namespace {

// Runs sql on the folder's store; the first column of every row.
std::vector<std::string> OnStore(const DataFolder& folder, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> column;
  if (sqlite3_open_v2(folder.File("MXVAR.DB").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
          SQLITE_OK &&
      sqlite3_exec(
          db, sql.c_str(),
          [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
            return 0;
          },
          &column, nullptr) == SQLITE_OK) {
    sqlite3_close(db);
    return column;
  }
  std::string reason = sqlite3_errmsg(db);
  sqlite3_close(db);
  throw std::runtime_error("the store of " + folder.path() + ": " + reason);
}

}  // namespace

void DropFromStore(const DataFolder& folder, const std::string& name) {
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
