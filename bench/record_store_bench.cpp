// The record-manager call against plain SQLite prepared statements on the same generated
// accounts, side by side: N inserts in one batch, N Get Equal of random keys, and a Get First /
// Get Next walk of N records. Prints operations per second for both and the call's cost ratio.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "store/record_engine.h"
#include "records/account_file.h"
#include "records/record_manager.h"

namespace {

using mxv::account_file;
using mxv::record_status;
using mxv::bench::Die;
using mxv::bench::Seconds;

constexpr int kRounds = 5;

// N account records with distinct account numbers, in random order, and their keys shuffled.
struct Data {
  std::vector<std::string> records;
  // The 12-byte key of each record, shuffled separately from records.
  std::vector<std::string> lookups;
};

// The seed is fixed, so the same n gives the same data on every run with the same library. The
// numbers 0 to n - 1 are each used once, so no two keys collide. account_file serves only as the
// place to pack a record here; the packed bytes are copied out before the next one overwrites
// them.
Data Generate(int n) {
  std::mt19937 random(20261222);
  std::vector<int> numbers(n);
  for (int i = 0; i < n; ++i) numbers[i] = i;
  std::shuffle(numbers.begin(), numbers.end(), random);
  Data data;
  for (int number : numbers) {
    // Starts each record at full length and blank, so that no bytes of the one before are left in
    // it.
    account_file.record_buffer.assign(mxv::kAccountRecordLength, ' ');
    account_file.unpacked = mxv::AccountValues{};
    char account_no[16];
    std::snprintf(account_no, sizeof account_no, "C%07d", number);
    account_file.unpacked.account_no = account_no;
    account_file.unpacked.name = "Customer " + std::to_string(random() % 100000);
    // Cents to dollars, from 0.00 to 999.99: a draw of 12345 gives 123.45.
    account_file.unpacked.balance_30 = (random() % 100000) / 100.0;
    account_file.unpacked.tax_code = "07";
    mxv::PackAccount();
    data.records.push_back(account_file.record_buffer);
    // The key is the first 12 bytes of the packed record, the same bytes PlainRound binds as its
    // key.
    data.lookups.push_back(account_file.record_buffer.substr(0, 12));
  }
  // A second shuffle, so that lookups do not follow the order of insertion.
  std::shuffle(data.lookups.begin(), data.lookups.end(), random);
  return data;
}

struct Timings {
  // Starts far above any expected time, so that the first round replaces it.
  double insert = 1e9, get_equal = 1e9, walk = 1e9;
};

// Takes the minimum of each operation separately, so the result may combine the inserts of one
// round with the walk of another.
void KeepBest(Timings& best, const Timings& round) {
  best.insert = std::min(best.insert, round.insert);
  best.get_equal = std::min(best.get_equal, round.get_equal);
  best.walk = std::min(best.walk, round.walk);
}

Timings RecordManagerRound(const Data& data) {
  std::filesystem::remove("MXVAR.DB");
  mxv::CreateRecordFile("MXVARACT.DAT", {mxv::kAccountRecordLength, false});
  if (mxv::OpenAccountFile() != 0) Die("the account file does not open");
  Timings t;
  t.insert = Seconds([&] {
    mxv::AccountCall(mxv::kOpBeginTransaction);
    for (const std::string& record : data.records) {
      account_file.record_buffer = record;
      mxv::AccountCall(mxv::kOpInsert);
      if (record_status != 0) Die("insert refused");
    }
    // Timed with the inserts, so the cost of the commit counts, as COMMIT does in PlainRound.
    mxv::AccountCall(mxv::kOpEndTransaction);
  });
  t.get_equal = Seconds([&] {
    for (const std::string& key : data.lookups) {
      account_file.key_buffer = key;
      mxv::AccountCall(mxv::kOpGetEqual);
      if (record_status != 0) Die("get equal missed");
    }
  });
  std::size_t walked = 0;
  t.walk = Seconds([&] {
    for (mxv::AccountCall(mxv::kOpGetFirst); record_status == 0; mxv::AccountCall(mxv::kOpGetNext))
      ++walked;
  });
  // The walk stops at any nonzero status, so the count is what tells a full walk from one cut
  // short.
  if (walked != data.records.size()) Die("the walk missed records");
  mxv::AccountCall(mxv::kOpClose);
  mxv::AccountCall(mxv::kOpStop);
  return t;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(db));
  return statement;
}

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(db));
}

// The same file format and connection settings, used straight through SQLite.
Timings PlainRound(const Data& data) {
  std::filesystem::remove("MXVAR.DB");
  mxv::CreateRecordFile("PLAIN.DAT", {mxv::kAccountRecordLength, false});
  sqlite3* db = nullptr;
  // Without the create flag the open succeeds only on a file that exists, here the one
  // CreateRecordFile has just made.
  if (sqlite3_open_v2("MXVAR.DB", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK)
    Die("MXVAR.DB does not open");
  // Exclusive locking holds the file lock between statements, so lookups do not take it anew each
  // time; full synchronization makes COMMIT wait for the disk.
  Exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE;"
           "PRAGMA synchronous = FULL");
  sqlite3_stmt* insert = Prepare(db, "INSERT INTO records_1 (key, sequence, record) VALUES (?1, 0, ?2)");
  sqlite3_stmt* find = Prepare(db, "SELECT record FROM records_1 WHERE key = ?1 ORDER BY sequence LIMIT 1");
  sqlite3_stmt* walk = Prepare(db, "SELECT key, sequence, record FROM records_1 ORDER BY key, sequence");
  std::string buffer(mxv::kAccountRecordLength, ' ');
  Timings t;
  t.insert = Seconds([&] {
    Exec(db, "BEGIN");
    for (const std::string& record : data.records) {
      // SQLITE_STATIC means SQLite keeps the pointer without copying, so the record must stay
      // unchanged through the step; data is const and outlives the statement.
      sqlite3_bind_blob(insert, 1, record.data(), 12, SQLITE_STATIC);
      sqlite3_bind_blob(insert, 2, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
      if (sqlite3_step(insert) != SQLITE_DONE) Die(sqlite3_errmsg(db));
      // A statement that has been stepped must be reset before it accepts new bindings.
      sqlite3_reset(insert);
    }
    Exec(db, "COMMIT");
  });
  t.get_equal = Seconds([&] {
    for (const std::string& key : data.lookups) {
      sqlite3_bind_blob(find, 1, key.data(), 12, SQLITE_STATIC);
      if (sqlite3_step(find) != SQLITE_ROW) Die("plain lookup missed");
      // Copying the record out makes this side deliver it too, and must precede the reset, which
      // ends the life of the column's pointer.
      std::memcpy(buffer.data(), sqlite3_column_blob(find, 0), sqlite3_column_bytes(find, 0));
      sqlite3_reset(find);
    }
  });
  std::size_t walked = 0;
  t.walk = Seconds([&] {
    while (sqlite3_step(walk) == SQLITE_ROW) {
      std::memcpy(buffer.data(), sqlite3_column_blob(walk, 2), sqlite3_column_bytes(walk, 2));
      ++walked;
    }
    sqlite3_reset(walk);
  });
  if (walked != data.records.size()) Die("the plain walk missed records");
  // Finalize all three before closing: sqlite3_close refuses while a statement remains, and the
  // connection would keep its lock into the next round.
  sqlite3_finalize(insert);
  sqlite3_finalize(find);
  sqlite3_finalize(walk);
  sqlite3_close(db);
  return t;
}

// The cost is call time over plain time, so above 1 the call is slower. With n = 20000, 0.10 s
// against 0.05 s prints 200000 and 400000 operations per second and 2.00x.
void Report(const char* operation, int n, double call_seconds, double plain_seconds) {
  std::printf("%-28s %12.0f %12.0f %8.2fx\n", operation, n / call_seconds, n / plain_seconds,
              call_seconds / plain_seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
  if (n <= 0) Die("usage: record_store_bench [RECORDS]");
  // Both sides delete and create MXVAR.DB in the current directory, so the scratch folder must be
  // entered before the first round.
  mxv::bench::ScratchFolder folder;
  const Data data = Generate(n);
  Timings call, plain;
  // Alternating rounds, best of each, so that both sides meet the same machine state.
  for (int round = 0; round < kRounds; ++round) {
    KeepBest(call, RecordManagerRound(data));
    KeepBest(plain, PlainRound(data));
  }
  std::printf("%d account records, best of %d rounds\n", n, kRounds);
  std::printf("%-28s %12s %12s %9s\n", "operation", "call ops/s", "plain ops/s", "cost");
  Report("insert, one batch", n, call.insert, plain.insert);
  Report("get equal, random keys", n, call.get_equal, plain.get_equal);
  Report("get first / get next walk", n, call.walk, plain.walk);
  return 0;
}
