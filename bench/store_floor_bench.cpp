// Posting and the period close through the program against a minimal program doing the same
// SQLite calls on the same files and settings: the floor the record engine is measured by.
// M accounts and N pending records (half charges, half payments) are filled once and the store
// copied; then Process Charges, Process Payments and the close (over the N period records the
// posting made) run through the program on one copy and as plain statements on the other.
//   store_floor_bench [ACCOUNTS] [PENDING]   (e.g. 100000 1000000)
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "platform/headless_platform.h"
#include "processing/posting.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/record_pack.h"
#include "records/transaction_file.h"
#include "reports/reset_period.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"
#include "store/record_engine.h"
#include "store/record_vfs.h"

namespace {

using mxv::bench::Die;

// Each pair of records goes to one account, a charge and then a payment, since i / 2 is the same
// for both; records 0 and 1 go to account 0, records 2 and 3 to account 1. With 100000 accounts
// and 1000000 records the modulo wraps, giving each account five charges and five payments.
void Fill(long accounts, long pending) {
  mxv::bench::InOneBatch([&] {
    mxv::bench::InsertOwingAccounts(accounts);
    for (long i = 0; i < pending; ++i) {
      mxv::TransactionValues& t = mxv::transaction_file.unpacked;
      // The unpacked values are shared between turns, so they are cleared first and no field
      // carries over from the record before.
      t = mxv::TransactionValues{};
      t.account_no = mxv::bench::AccountNumber((i / 2) % accounts);
      t.name = "Customer";
      t.date = "12-01-26";
      t.reference = "INV" + std::to_string(i % 100000);
      t.description = "Generated";
      t.type = i % 2 == 0 ? "C" : "P";
      t.amount = i % 2 == 0 ? 12.5 : 2;
      t.tax_code = "07";
      mxv::PackTransaction();
      mxv::TransactionCall(mxv::kOpInsert);
    }
  });
}

// The floor: one connection on the store as the engine opens it, statements prepared once, one
// stepping walk per run that no write interrupts, values bound without copies.
class Floor {
 public:
  // Without the create flag a missing file is an error rather than a new empty store. NOMUTEX
  // leaves out SQLite's own locking of the connection, so a Floor must stay on one thread at a
  // time.
  explicit Floor(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        mxv::RecordVfsName()) != SQLITE_OK)
      Die("the floor's store does not open");
    // Exclusive mode keeps the file lock between transactions, and full synchronous makes each
    // commit wait for the disk. These settings weigh directly on the times, so changing one
    // changes what the ratio means.
    Exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE;"
         " PRAGMA synchronous = FULL");
    account_ = Table("MXVARACT.DAT");
    pending_ = Table("MXVARTRN.DAT");
    period_ = Table("MXVARPRD.DAT");
  }
  ~Floor() { sqlite3_close_v2(db_); }

  // True when the store at path holds exactly the accounts and period records this one does.
  bool SameAs(const std::string& path) {
    // ATTACH cannot run inside a transaction, so this may follow Post or Close only after their
    // COMMIT. The other store must not be held by another connection's exclusive lock; main closes
    // the program's files first.
    sqlite3_stmt* attach = Prepare("ATTACH DATABASE ?1 AS other");
    sqlite3_bind_text(attach, 1, path.c_str(), -1, SQLITE_STATIC);
    Step(attach);
    sqlite3_finalize(attach);
    bool same = true;
    // The pending table is compared too, which catches a record that one side posted and the other
    // left waiting.
    for (const std::string& table : {account_, period_, pending_}) {
      // EXCEPT looks one way only, for rows here that the other store lacks; the count test
      // catches a surplus row over there. Sequence numbers are not compared, only keys and record
      // bytes.
      sqlite3_stmt* differ = Prepare(
          "SELECT (SELECT count(*) FROM " + table + ") = (SELECT count(*) FROM other." + table +
          ") AND NOT EXISTS (SELECT key, record FROM " + table +
          " EXCEPT SELECT key, record FROM other." + table + ")");
      Step(differ);
      same = same && sqlite3_column_int(differ, 0) == 1;
      sqlite3_finalize(differ);
    }
    // Each comparing statement is finalized by now; an unfinished one would keep the attached
    // store in use and make DETACH fail.
    Exec("DETACH DATABASE other");
    return same;
  }

  // Process Charges (charges true) or Process Payments.
  void Post(bool charges) {
    // The walk reads both kinds of record in account order, so a run steps over the records of the
    // other kind as well.
    sqlite3_stmt* walk = Prepare("SELECT key, sequence, record FROM " + pending_ +
                                 " ORDER BY key, sequence");
    sqlite3_stmt* insert = Prepare("INSERT INTO " + period_ + " VALUES (?1, ?2, ?3)");
    sqlite3_stmt* find = Prepare("SELECT record FROM " + account_ + " WHERE key = ?1");
    sqlite3_stmt* update = Prepare("UPDATE " + account_ + " SET record = ?2 WHERE key = ?1");
    sqlite3_stmt* remove =
        Prepare("DELETE FROM " + pending_ + " WHERE key = ?1 AND sequence = ?2");
    // Sequences go on from the highest in the period table, so the payments run continues where
    // the charges run stopped.
    std::int64_t next_period = NextSequence(period_);
    std::string account(mxv::kAccountRecordLength, ' ');
    std::string period(mxv::kPeriodRecordLength, ' ');
    mxv::TransactionValues t;
    // One transaction covers the whole run, so the disk is waited for at the commit and not once
    // per record.
    Exec("BEGIN");
    while (Step(walk) == SQLITE_ROW) {
      // This points into the walk's current row and holds until the walk is stepped again. The
      // insert, find, update and remove below bind it without a copy, so they must all finish
      // within this turn.
      const void* key = sqlite3_column_blob(walk, 0);
      const std::int64_t sequence = sqlite3_column_int64(walk, 1);
      const std::string record(static_cast<const char*>(sqlite3_column_blob(walk, 2)),
                               sqlite3_column_bytes(walk, 2));
      mxv::UnpackRecord(record, t);
      if (t.type != (charges ? "C" : "P")) continue;
      // The period record is written before the account is looked up, so a record whose key
      // matches no account is still moved from pending to period.
      mxv::PackRecordFrom<mxv::PeriodValues>(t, period);
      sqlite3_bind_blob(insert, 1, key, mxv::kRecordKeyLength, SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, next_period++);
      sqlite3_bind_blob(insert, 3, period.data(), mxv::kPeriodRecordLength, SQLITE_STATIC);
      Done(insert);
      sqlite3_bind_blob(find, 1, key, mxv::kRecordKeyLength, SQLITE_STATIC);
      if (Step(find) == SQLITE_ROW) {
        // The account is copied out before the reset, which ends the life of the column's memory.
        account.assign(static_cast<const char*>(sqlite3_column_blob(find, 0)),
                       sqlite3_column_bytes(find, 0));
        sqlite3_reset(find);
        if (charges) {
          // A charge rewrites this one field inside the packed record. Floating-point sums can
          // depend on the order of the terms, and SameAs compares bytes, so reordering them could
          // make the two stores differ.
          mxv::WriteField(account, &mxv::AccountValues::period_charges,
                          t.amount + mxv::ReadField(account, &mxv::AccountValues::period_charges) +
                              t.tax_amount + t.other_amount);
        } else {
          // A payment goes through the full set of account values, because the aging function
          // works on those and not on the packed text.
          mxv::AccountValues a;
          mxv::UnpackRecord(account, a);
          mxv::ApplyPaymentToAging(a, t.amount);
          mxv::PackRecord(a, account);
        }
        sqlite3_bind_blob(update, 1, key, mxv::kRecordKeyLength, SQLITE_STATIC);
        sqlite3_bind_blob(update, 2, account.data(), mxv::kAccountRecordLength, SQLITE_STATIC);
        Done(update);
      } else {
        sqlite3_reset(find);
      }
      // An account may have several pending records under one key, so the sequence is needed to
      // remove just the one posted.
      sqlite3_bind_blob(remove, 1, key, mxv::kRecordKeyLength, SQLITE_STATIC);
      sqlite3_bind_int64(remove, 2, sequence);
      Done(remove);
    }
    sqlite3_reset(walk);
    Exec("COMMIT");
    for (sqlite3_stmt* s : {walk, insert, find, update, remove}) sqlite3_finalize(s);
  }

  // The period close: the period file emptied, every account aged once, one batch.
  void Close() {
    sqlite3_stmt* walk = Prepare("SELECT key, record FROM " + account_ + " ORDER BY key");
    sqlite3_stmt* update = Prepare("UPDATE " + account_ + " SET record = ?2 WHERE key = ?1");
    std::string account;
    mxv::RecordKey last{};
    mxv::AccountValues a;
    Exec("BEGIN; DELETE FROM " + period_);
    while (Step(walk) == SQLITE_ROW) {
      // An account updated under the walk can come round again.
      const void* key = sqlite3_column_blob(walk, 0);
      // For keys of equal length memcmp gives the order SQLite sorts blobs in, so a key not above
      // the last one has been handled already. Aging it again would push its balances on by a
      // second period.
      if (std::memcmp(key, last.data(), last.size()) <= 0) continue;
      // The key is copied because it must outlive this row: the next turn compares against it, and
      // the update binds it.
      std::memcpy(last.data(), key, last.size());
      account.assign(static_cast<const char*>(sqlite3_column_blob(walk, 1)),
                     sqlite3_column_bytes(walk, 1));
      mxv::UnpackRecord(account, a);
      // The oldest balance is filled first, since each step overwrites what the one before has
      // read. Period charges 12.50 with balances 10, 5 and 1 at 30, 60 and 90 become 0 with 12.50,
      // 10 and 6.
      a.balance_90 = a.balance_60 + a.balance_90;
      a.balance_60 = a.balance_30;
      a.balance_30 = a.period_charges;
      a.period_charges = 0;
      a.period_payments = 0;
      mxv::PackRecord(a, account);
      sqlite3_bind_blob(update, 1, last.data(), mxv::kRecordKeyLength, SQLITE_STATIC);
      sqlite3_bind_blob(update, 2, account.data(), mxv::kAccountRecordLength, SQLITE_STATIC);
      Done(update);
    }
    sqlite3_reset(walk);
    Exec("COMMIT");
    sqlite3_finalize(walk);
    sqlite3_finalize(update);
  }

 private:
  void Exec(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      Die(sqlite3_errmsg(db_));
  }
  // The caller owns the statement and must finalize it. The persistent flag tells SQLite that it
  // will be kept and run many times.
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
      Die(sqlite3_errmsg(db_));
    return statement;
  }
  // Only a row or a normal end comes back to the caller; any other result, a busy store included,
  // goes to Die with SQLite's message.
  int Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Die(sqlite3_errmsg(db_));
    return rc;
  }
  // For writes that return no rows. The reset is what lets the next turn bind new values, as
  // SQLite refuses to bind to a statement still in mid-run.
  void Done(sqlite3_stmt* statement) {
    if (Step(statement) != SQLITE_DONE) Die("a write returned a row");
    sqlite3_reset(statement);
  }
  // Finds the SQL table behind a record file: a file with id 3 is kept in records_3. The text is
  // copied before the finalize frees it.
  std::string Table(const std::string& name) {
    sqlite3_stmt* lookup = Prepare("SELECT 'records_' || id FROM mxv_files WHERE name = ?1");
    sqlite3_bind_text(lookup, 1, name.c_str(), -1, SQLITE_STATIC);
    if (Step(lookup) != SQLITE_ROW) Die("the store has no such record file");
    std::string table = reinterpret_cast<const char*>(sqlite3_column_text(lookup, 0));
    sqlite3_finalize(lookup);
    return table;
  }
  // An empty table has no maximum, so coalesce gives -1 and the first sequence is 0; a highest
  // sequence of 4 gives 5.
  std::int64_t NextSequence(const std::string& table) {
    sqlite3_stmt* query = Prepare("SELECT coalesce(max(sequence), -1) + 1 FROM " + table);
    Step(query);
    const std::int64_t next = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    return next;
  }

  sqlite3* db_ = nullptr;
  // Table names cannot be bound as parameters, so they are looked up once and joined into the SQL
  // text.
  std::string account_, pending_, period_;
};

// The ratio is program over floor: 3 s against 2 s prints 1.50x, and 1.00x would mean no cost
// above the plain statements.
void Row(const char* what, double program, double floor) {
  std::printf("%-18s %8.2f s %8.2f s %7.2fx\n", what, program, floor, program / floor);
}

}  // namespace

int main(int argc, char** argv) {
  const long accounts = argc > 1 ? std::atol(argv[1]) : 10000;
  const long pending = argc > 2 ? std::atol(argv[2]) : 100000;
  // At least one account is needed because Fill takes a remainder by the count. Text that is no
  // number reads as 0, so it is refused for accounts but means no records for pending.
  if (accounts <= 0 || pending < 0) Die("usage: store_floor_bench [ACCOUNTS] [PENDING]");
  mxv::bench::ScratchFolder folder;
  mxv::bench::CreateAndOpenRecordFiles();
  Fill(accounts, pending);
  // The files are closed before the copy so that both sides start from the same finished store.
  mxv::bench::CloseRecordFiles();
  std::filesystem::create_directory("floor");
  std::filesystem::copy_file("MXVAR.DB", "floor/MXVAR.DB");

  mxv::HeadlessPlatform headless;
  headless.Install();
  mxv::today = "12-22-2026";
  // No report is printed in this run, so the flags are set by hand.
  mxv::status_flags.charges_report_printed = "Y";
  mxv::status_flags.payments_report_printed = "Y";
  // A key for the total box that ends each posting run.
  headless.keyboard.Add("  ");
  mxv::bench::OpenRecordFiles();
  // Charges, payments and close run in this order here and on the floor; the close empties the
  // period file that the two postings fill.
  const double charges = mxv::bench::Seconds(mxv::ProcessCharges);
  const double payments = mxv::bench::Seconds(mxv::ProcessPayments);
  const double close = mxv::bench::Seconds(mxv::ClosePeriod);
  // The peak is read before the floor starts, so the floor's memory is not counted in it.
  const long peak = mxv::bench::PeakKiB();
  mxv::bench::CloseRecordFiles();
  mxv::platform() = mxv::Platform{};

  double floor_charges = 0, floor_payments = 0, floor_close = 0;
  {
    Floor floor("floor/MXVAR.DB");
    floor_charges = mxv::bench::Seconds([&] { floor.Post(true); });
    floor_payments = mxv::bench::Seconds([&] { floor.Post(false); });
    floor_close = mxv::bench::Seconds([&] { floor.Close(); });
    // The check stands outside the timed calls and before any figure is printed, so times are
    // shown only when both sides did the same work.
    if (!floor.SameAs("MXVAR.DB")) Die("the program and the floor disagree");
  }

  std::printf("%ld accounts, %ld pending records (half charges, half payments)\n", accounts,
              pending);
  std::printf("%-18s %10s %10s %8s\n", "", "program", "floor", "ratio");
  Row("process charges", charges, floor_charges);
  Row("process payments", payments, floor_payments);
  Row("period close", close, floor_close);
  std::printf("peak memory of the program's runs %ld KiB\n", peak);
  return 0;
}
