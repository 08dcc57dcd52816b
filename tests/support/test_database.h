#pragma once
// The record engines the tests run against: the SQLite store of a data folder, or a fresh empty
// schema on the tests' own PostgreSQL server (started by ctest, see tests/postgres).
#include <string>

namespace mxv::test {

enum class Engine { kSqlite, kPostgres };

// The engine's name for test names: "Sqlite" or "Postgres".
std::string EngineName(Engine engine);

// The connection string of a new empty schema on the tests' server, for this process alone.
std::string FreshTestDatabase();

// Runs one statement on a connection of its own, as another program would; true when it ran.
bool RunAsAnotherProgram(const std::string& connection, const std::string& sql);

// Whether a program holds the batch lock of the books at connection (a posting, interest run or
// close is running there).
bool BatchHeldOn(const std::string& connection);
// When the statement of a program's write that waits for a lock another holds on the books at
// connection began (the server's text, telling one attempt from the next); "" when none waits.
std::string WaitingWriteOn(const std::string& connection);

// Chooses the engine for the record manager while the object lives, for this process and (through
// MXV_DATABASE) the programs it starts; on PostgreSQL each choice is a fresh schema, so every
// test starts with no record files.
class EngineChoice {
 public:
  explicit EngineChoice(Engine engine);
  ~EngineChoice();
  EngineChoice(const EngineChoice&) = delete;
  EngineChoice& operator=(const EngineChoice&) = delete;
  // The connection string chosen ("" for SQLite), for the programs a test starts.
  const std::string& connection() const { return connection_; }

 private:
  std::string connection_;
};

}  // namespace mxv::test
