/*
 * Gives tests a PostgreSQL schema of their own, selects the engine under test, and looks at the
 * server from outside the program. The connection string made here carries the schema in its
 * search_path, so a later connection with that string works on the same tables. The probes open
 * and close a separate connection per call and therefore see only what other sessions have
 * committed or locked.
 */
#include "support/test_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "store/record_database.h"

namespace mxv::test {

std::string EngineName(Engine engine) { return engine == Engine::kSqlite ? "Sqlite" : "Postgres"; }

std::string FreshTestDatabase() {
  const char* server = std::getenv("MXV_TEST_POSTGRES");
  if (server == nullptr || *server == '\0')
    throw std::runtime_error("MXV_TEST_POSTGRES is not set: ctest starts the tests' server");
  const std::string base = std::string("host=") + server + " dbname=postgres user=mxv";
  static int made = 0;
  // The process number separates test programs running at once and the counter separates calls
  // within one: process 4321 gets t4321_1, then t4321_2.
  const std::string schema = "t" + std::to_string(getpid()) + "_" + std::to_string(++made);
  PGconn* conn = PQconnectdb(base.c_str());
  bool created = false;
  if (PQstatus(conn) == CONNECTION_OK) {
    PGresult* result = PQexec(conn, ("CREATE SCHEMA " + schema).c_str());
    created = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
  }
  // The message belongs to the connection, so it is copied before PQfinish frees it.
  const std::string reason = PQerrorMessage(conn);
  PQfinish(conn);
  if (!created) throw std::runtime_error("the tests' PostgreSQL server: " + reason);
  return base + " options='-c search_path=" + schema + "'";
}

bool RunAsAnotherProgram(const std::string& connection, const std::string& sql) {
  PGconn* conn = PQconnectdb(connection.c_str());
  PGresult* result = PQexec(conn, sql.c_str());
  const bool ran =
      PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
  PQclear(result);
  PQfinish(conn);
  return ran;
}

bool BatchHeldOn(const std::string& connection) {
  PGconn* conn = PQconnectdb(connection.c_str());
  // pg_locks shows a 64-bit advisory key as two unsigned halves, classid the upper and objid the
  // lower, which the query joins again. A negative hash survives this: -2 is stored as 4294967295
  // and 4294967294, and shifting and joining them gives -2.
  PGresult* result = PQexec(
      conn,
      "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND"
      " (classid::int8 << 32 | objid::int8) = hashtext('mxv batch ' || current_schema())::int8");
  // A failed connection or query counts as not held.
  const bool held = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1 &&
                    std::string(PQgetvalue(result, 0, 0)) != "0";
  PQclear(result);
  PQfinish(conn);
  return held;
}

std::string WaitingWriteOn(const std::string& connection) {
  PGconn* conn = PQconnectdb(connection.c_str());
  // Waiting on another session, holding a lock on a table of these books (the one it writes).
  PGresult* result = PQexec(
      conn,
      "SELECT a.query_start::text FROM pg_stat_activity AS a"
      " WHERE cardinality(pg_blocking_pids(a.pid)) > 0"
      " AND EXISTS (SELECT 1 FROM pg_locks AS l JOIN pg_class AS c ON c.oid = l.relation"
      " WHERE l.pid = a.pid AND c.relnamespace = current_schema()::regnamespace)");
  std::string started;
  // If several sessions wait, the first row returned is taken, in no set order.
  if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0)
    started = PQgetvalue(result, 0, 0);
  PQclear(result);
  PQfinish(conn);
  return started;
}

EngineChoice::EngineChoice(Engine engine) {
  if (engine == Engine::kPostgres) connection_ = FreshTestDatabase();
  UseRecordDatabase(connection_);
  if (!connection_.empty()) setenv(kDatabaseSetting, connection_.c_str(), 1);
}

EngineChoice::~EngineChoice() {
  // The setting is removed, not put back to an earlier value, so two of these objects must not
  // overlap.
  UseRecordDatabase("");
  unsetenv(kDatabaseSetting);
}

}  // namespace mxv::test
