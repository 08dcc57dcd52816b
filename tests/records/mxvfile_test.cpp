#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <sqlite3.h>

#include <functional>

#include "platform/folder_lock.h"
#include "record_folder.h"
#include "support/test_database.h"
#include "records/account_file.h"
#include "records/record_layout.h"
#include "records/record_manager.h"
#include "store/postgres_engine.h"
#include "store/record_engine.h"

namespace mxv {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Runs the built mxvfile in the current directory with the arguments (shell words).
ToolRun Mxvfile(const std::string& arguments) {
  const std::string tool = std::string(MXV_BUILD_DIR) + "/mxvfile";
  if (!fs::exists(tool)) ADD_FAILURE() << tool << " is not built";
  int status = std::system(("'" + tool + "' " + arguments + " >tool.out 2>tool.err").c_str());
  ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("tool.out"), Read("tool.err")};
  fs::remove("tool.out");
  fs::remove("tool.err");
  return run;
}

const std::string kAccountHeader =
    "account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,"
    "balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag";

// An account row in header order: the number, the name and the 30-day balance as given.
std::string AccountRow(const std::string& account_no, const std::string& name = "Name",
                       const std::string& balance_30 = "0") {
  return account_no + "," + name + ",,,,,,0," + balance_30 + ",0,0,0,00,Y,Y";
}

// The rows a query gives on the database at connection, each value as text ("" for null);
// a failed query fails the test.
std::vector<std::vector<std::string>> Select(const std::string& connection, const std::string& sql) {
  std::vector<std::vector<std::string>> rows;
  PGconn* conn = PQconnectdb(connection.c_str());
  PGresult* result = PQexec(conn, sql.c_str());
  if (PQresultStatus(result) != PGRES_TUPLES_OK) ADD_FAILURE() << sql << ": " << PQerrorMessage(conn);
  for (int row = 0; row < PQntuples(result); ++row) {
    rows.emplace_back();
    for (int column = 0; column < PQnfields(result); ++column)
      rows.back().push_back(PQgetvalue(result, row, column));
  }
  PQclear(result);
  PQfinish(conn);
  return rows;
}

// Whether a statement that writes succeeds on the database at connection.
bool Writes(const std::string& connection, const std::string& sql) {
  PGconn* conn = PQconnectdb(connection.c_str());
  PGresult* result = PQexec(conn, sql.c_str());
  const bool written = PQresultStatus(result) == PGRES_COMMAND_OK;
  PQclear(result);
  PQfinish(conn);
  return written;
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> values;
  std::stringstream in(line);
  for (std::string value; std::getline(in, value, ',');) values.push_back(value);
  if (!line.empty() && line.back() == ',') values.emplace_back();
  return values;
}

class MxvfileTest : public ::testing::Test {
 protected:
  test::RecordFolder folder{test::RecordFolder::Start::kEmpty};
};

// With MXV_DATABASE set, init makes the tables (once) and the folder's screen files, and load
// and dump work on the tables.
TEST_F(MxvfileTest, OnADatabaseInitMakesTheTablesOnceAndLoadAndDumpUseThem) {
  test::EngineChoice engine{test::Engine::kPostgres};
  ToolRun init = Mxvfile("init data");
  ASSERT_EQ(init.status, 0) << init.err;
  EXPECT_TRUE(fs::exists("data/MXVHGIN.SCR"));
  EXPECT_FALSE(fs::exists("data/MXVAR.DB")) << "no store of the folder's own";
  // It once said "created data/MXVARACT.DAT", a file that is nowhere.
  EXPECT_EQ(init.out.rfind("created MXVARACT.DAT in the database\ncreated MXVARTRN.DAT in the "
                           "database\ncreated MXVARPRD.DAT in the database\ncreated MXVARHST.DAT "
                           "in the database\ncreated data/MXVARCNM.SCR\n", 0), 0u)
      << init.out;
  ToolRun again = Mxvfile("init other");
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("the database holds MXVARACT.DAT already"), std::string::npos)
      << again.err;
  EXPECT_NE(again.err.find("another machine needs no init"), std::string::npos) << again.err;
  EXPECT_FALSE(fs::exists("other/MXVHGIN.SCR")) << "nothing was created";
  std::ofstream("accounts.csv", std::ios::binary)
      << kAccountHeader << "\r\n" << AccountRow("B200", "Second") << "\r\n"
      << AccountRow("A100", "First", "12.5") << "\r\n";
  ToolRun load = Mxvfile("load MXVARACT.DAT accounts.csv");
  ASSERT_EQ(load.status, 0) << load.err;
  ToolRun dump = Mxvfile("dump MXVARACT.DAT");
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_EQ(dump.out, kAccountHeader + "\r\n" + AccountRow("A100", "First", "12.5") + "\r\n" +
                          AccountRow("B200", "Second") + "\r\n");
  EXPECT_EQ(Select(engine.connection(), "SELECT name, balance_30 FROM mxvaract_view"),
            (std::vector<std::vector<std::string>>{{"First", "12.5"}, {"Second", "0"}}));
}

// A folder's backup holds none of a server's books: backup and restore say so and do nothing,
// where a restore once put a store into the folder that no program with the server reads.
TEST_F(MxvfileTest, OnADatabaseBackupAndRestoreRefuseAndTouchNothing) {
  ASSERT_EQ(Mxvfile("init data").status, 0);
  ASSERT_EQ(Mxvfile("backup data").status, 0);
  const std::string backup = fs::directory_iterator("data/backups")->path().string();
  test::EngineChoice engine{test::Engine::kPostgres};
  ASSERT_EQ(Mxvfile("init shared").status, 0);
  for (const std::string& command : {std::string("backup shared"), "restore " + backup + " shared"}) {
    SCOPED_TRACE(command);
    const ToolRun run = Mxvfile(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("the books are on the database server"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists("shared/backups"));
  EXPECT_FALSE(fs::exists("shared/MXVAR.DB"));
}

// A folder's books copied to a database dump from it as they did from the folder, equal keys in
// their entry order and the settings with them; a database holding any of the record files
// takes nothing.
TEST_F(MxvfileTest, CopyToServerMovesTheFoldersBooksWholeOrNotAtAll) {
  ASSERT_EQ(Mxvfile("init data").status, 0);
  Write("accounts.csv", kAccountHeader + "\r\n" + AccountRow("B200", "Second \xC3\xA9") +
                            "\r\n" + AccountRow("A100", "First", "-12.57") + "\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARACT.DAT accounts.csv").status, 0);
  const std::string header =
      "account_no,name,date,reference,description,amount,type,tax_amount,other_amount,tax_code";
  Write("entries.csv", header + "\r\nB200,Second,12-22-26,INV-2,later,5,C,0.35,0,07\r\n" +
                           "A100,First,12-22-26,INV-1,first,10.5,C,0.74,1.25,07\r\n" +
                           "A100,First,1/5/26,CHK 9,payment,150,P,0,0,\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARTRN.DAT entries.csv").status, 0);
  Write("posted.csv", "account_no,date,reference,other_amount,description,amount,type,"
                      "tax_amount,tax_code\r\nA100,12-01-26,INV-0,0,old,20,C,1.4,07\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARPRD.DAT posted.csv").status, 0);
  Write("closed.csv", "account_no,date,reference,other_amount,description,amount,type,"
                      "tax_amount,tax_code,close_date\r\nA100,11-01-26,INV-00,0,older,7.25,C,0,07,"
                      "11-30-2026\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARHST.DAT closed.csv").status, 0);
  Write("data/MXVARSTA.DAT", "\"Y\",\"N\",\"Y\",\"N\",.015\r\n");
  Write("data/MXVARCNM.DAT", "\"Acme Supply\",\"1 Main St\",\"\",\"\",\"\",\"\",\"\"\r\n");
  const std::vector<std::string> names = {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT",
                                          "MXVARHST.DAT"};
  std::vector<std::string> folder_dumps;
  for (const std::string& name : names) folder_dumps.push_back(Mxvfile("dump data/" + name).out);

  test::EngineChoice engine{test::Engine::kPostgres};
  ToolRun copy = Mxvfile("copy-to-server data");
  ASSERT_EQ(copy.status, 0) << copy.err;
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ToolRun dump = Mxvfile("dump " + names[i]);
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, folder_dumps[i]);
  }
  // Each view gives the dump's values: its header as the column names, amounts as numbers.
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_EQ(StoredRecordLayouts()[i]->file_name, names[i]);
    std::stringstream dump(folder_dumps[i]);
    std::string line;
    std::getline(dump, line);
    const std::string view = fs::path(names[i]).stem().string() + "_view";
    const std::vector<std::string> view_columns = Split(line.substr(0, line.size() - 1));
    const auto columns = Select(engine.connection(),
                                "SELECT string_agg(column_name::text, ',' ORDER BY ordinal_position)"
                                " FROM information_schema.columns WHERE table_name = lower('" +
                                    view + "') AND table_schema = current_schema()");
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(Split(columns[0][0]), view_columns);
    const auto rows = Select(engine.connection(), "SELECT * FROM " + view);
    std::size_t row = 0;
    for (; std::getline(dump, line); ++row) {
      ASSERT_LT(row, rows.size());
      const std::vector<std::string> values = Split(line.substr(0, line.size() - 1));
      ASSERT_EQ(values.size(), rows[row].size());
      for (std::size_t c = 0; c < values.size(); ++c) {
        if (StoredRecordLayouts()[i]->fields[c].kind == FieldKind::kAmount)
          EXPECT_EQ(std::stod(rows[row][c]), std::stod(values[c])) << view_columns[c];
        else
          EXPECT_EQ(rows[row][c], values[c]) << view_columns[c];
      }
    }
    EXPECT_EQ(row, rows.size());
    EXPECT_GT(row, 0u);
    EXPECT_FALSE(Writes(engine.connection(), "DELETE FROM " + view)) << "the view is read-only";
  }
  EXPECT_EQ(postgres_engine::ReadSetting("MXVARSTA.DAT"), Read("data/MXVARSTA.DAT"));
  EXPECT_EQ(postgres_engine::ReadSetting("MXVARCNM.DAT"), Read("data/MXVARCNM.DAT"));
  ToolRun again = Mxvfile("copy-to-server data");
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("the database holds MXVARACT.DAT already"), std::string::npos)
      << again.err;
  EXPECT_EQ(Mxvfile("dump MXVARTRN.DAT").out, folder_dumps[1]) << "nothing copied twice";

  test::EngineChoice other{test::Engine::kPostgres};
  ASSERT_TRUE(CreateRecordFile("x/MXVARPRD.DAT", {PeriodLayout().record_length, true}));
  ToolRun partly = Mxvfile("copy-to-server data");
  EXPECT_EQ(partly.status, 1);
  EXPECT_NE(partly.err.find("the database holds MXVARPRD.DAT already"), std::string::npos)
      << partly.err;
  EXPECT_FALSE(RecordFileExists("x/MXVARACT.DAT")) << "the files before it were not kept";
  EXPECT_EQ(postgres_engine::ReadSetting("MXVARSTA.DAT"), std::nullopt);
}

// A settings file that is there but cannot be read stops the copy: it was once left behind, the
// company lines lost to the server, and the copy reported done.
TEST_F(MxvfileTest, CopyToServerOfAFolderWithAnUnreadableSettingsFileCopiesNothing) {
  ASSERT_EQ(Mxvfile("init data").status, 0);
  Write("accounts.csv", kAccountHeader + "\r\n" + AccountRow("A100") + "\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARACT.DAT accounts.csv").status, 0);
  Write("data/MXVARSTA.DAT", "\"N\",\"N\",\"N\",\"N\",.01\r\n");
  fs::create_directory("data/MXVARCNM.DAT");
  test::EngineChoice engine{test::Engine::kPostgres};
  ToolRun copy = Mxvfile("copy-to-server data");
  EXPECT_EQ(copy.status, 1);
  EXPECT_EQ(copy.err, "mxvfile: data/MXVARCNM.DAT: cannot be read; nothing was copied\n");
  EXPECT_EQ(copy.out, "");
  EXPECT_FALSE(RecordFileExists("x/MXVARACT.DAT"));
  EXPECT_EQ(postgres_engine::ReadSetting("MXVARSTA.DAT"), std::nullopt);
}

TEST_F(MxvfileTest, InitMakesTheRecordFilesAndTheScreenFiles) {
  ToolRun run = Mxvfile("init data");
  ASSERT_EQ(run.status, 0) << run.err;
  // The record files are in the store; "created data/MXVARACT.DAT" named a file that is not made.
  EXPECT_EQ(run.out.rfind("created data/MXVAR.DB holding MXVARACT.DAT, MXVARTRN.DAT, MXVARPRD.DAT, "
                          "MXVARHST.DAT\ncreated data/MXVARCNM.SCR\n", 0), 0u)
      << run.out;
  const fs::path built_screens = fs::path(MXV_BUILD_DIR) / "screens";
  int screens = 0;
  if (fs::exists(built_screens))
    for (const auto& entry : fs::directory_iterator(built_screens)) {
      if (entry.path().extension() != ".SCR") continue;
      ++screens;
      EXPECT_EQ(Read(fs::path("data") / entry.path().filename()), Read(entry.path()))
          << entry.path().filename();
    }
  EXPECT_TRUE(screens == 0 || screens == 7) << screens;
  int made = 0;
  for (const auto& entry : fs::directory_iterator("data")) made += entry.is_regular_file();
  EXPECT_EQ(made, 1 + screens);
  EXPECT_TRUE(fs::is_regular_file("data/MXVAR.DB"));
  fs::current_path("data");
  EXPECT_TRUE(test::OpenThreeFiles());
  AccountCall(kOpGetFirst);
  EXPECT_NE(record_status, 0) << "empty";
}

TEST_F(MxvfileTest, InitRefusesWhenAnyOfTheFilesExists) {
  for (const char* existing : {"MXVAR.DB", "MXVARPRD.DAT", "MXVHGIN.SCR"}) {
    SCOPED_TRACE(existing);
    fs::create_directory("data");
    Write(fs::path("data") / existing, "keep me");
    ToolRun run = Mxvfile("init data");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(existing), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
    EXPECT_EQ(Read(fs::path("data") / existing), "keep me");
    fs::remove_all("data");
  }
}

TEST_F(MxvfileTest, ASpreadsheetsCustomerListLoadsAndDumpsBack) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  // Columns in another order, a byte order mark, CR LF, quotes, accents and blank cells.
  Write("customers.csv",
        "\xEF\xBB\xBFname,account_no,address_1,address_2,address_3,phone,comments,"
        "period_charges,balance_30,balance_60,balance_90,period_payments,tax_code,label_flag,"
        "interest_flag\r\n"
        "\"Smith, Hardware & Co\",1001,12 Main St,,Springfield,555-0100,\"said \"\"pay "
        "later\"\"\",0,-330,0.1,1234.5,,07,N,\r\n"
        "Caf\xC3\xA9 M\xC3\xBCller,1002,\"Line one\",,,,,0,0,0,0,0,00,y,n\r\n"
        ",,,,,,,,,,,,,,\r\n");
  ToolRun load = Mxvfile("load MXVARACT.DAT customers.csv");
  ASSERT_EQ(load.status, 0) << load.err;

  // The phone goes into the account screen's (XXX)XXX-XXXX.
  const std::string dump =
      kAccountHeader + "\r\n" +
      "1001,\"Smith, Hardware & Co\",12 Main St,,Springfield,(   )555-0100,\"said \"\"pay "
      "later\"\"\",0,-330,0.1,1234.5,0,07,N,Y\r\n"
      "1002,Caf\xC3\xA9 M\xC3\xBCller,Line one,,,,,0,0,0,0,0,00,Y,N\r\n";
  ToolRun first = Mxvfile("dump MXVARACT.DAT");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, dump);

  ASSERT_TRUE(test::OpenThreeFiles());
  SetAccountKey("1002");
  AccountCall(kOpGetEqual);
  ASSERT_EQ(record_status, 0);
  UnpackAccount();
  EXPECT_EQ(account_file.unpacked.name.substr(0, 11), "Caf\x82 M\x81ller") << "code page 437";
  SetAccountKey("1001");
  AccountCall(kOpGetEqual);
  UnpackAccount();
  EXPECT_EQ(account_file.unpacked.balance_30, -330);
  EXPECT_EQ(account_file.unpacked.balance_60, 0.1);
  AccountCall(kOpStop);

  // The dump loads into an empty file and dumps the same again.
  Write("dump.csv", first.out);
  fs::create_directory("copy");
  ASSERT_EQ(Mxvfile("init copy").status, 0);
  ASSERT_EQ(Mxvfile("load copy/MXVARACT.DAT dump.csv").status, 0);
  EXPECT_EQ(Mxvfile("dump copy/MXVARACT.DAT").out, dump);
}

TEST_F(MxvfileTest, AThousandCustomersLoadInOneRun) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  std::string csv = kAccountHeader + "\n";
  for (int i = 0; i < 1000; ++i) csv += AccountRow("C" + std::to_string(10000 + i)) + "\n";
  Write("customers.csv", csv);
  ToolRun load = Mxvfile("load MXVARACT.DAT customers.csv");
  ASSERT_EQ(load.status, 0) << load.err;
  EXPECT_EQ(load.out, "1000 records loaded into MXVARACT.DAT\n");
  ASSERT_TRUE(test::OpenThreeFiles());
  EXPECT_EQ(test::AccountsInAccountFile().size(), 1000u * 7 - 1);
}

TEST_F(MxvfileTest, OneBadRowLoadsNothingAndIsNamedWithItsReason) {
  struct Case {
    std::string rows;  // after the header and one good row (row 2)
    std::string error;
  };
  const Case cases[] = {
      {AccountRow("2002", std::string(36, 'n')), "row 3: name \"" + std::string(36, 'n') +
                                                     "\" is 36 characters long, at most 35 fit"},
      {AccountRow("2002", "Name", "\"12,50\""), "row 3: balance_30 \"12,50\" is not a number"},
      {AccountRow("2002", "Name", "ten"), "row 3: balance_30 \"ten\" is not a number"},
      {"2002,Name,,,,,,0,0,0,0,0,00,X,Y", "row 3: label_flag \"X\" is not Y or N"},
      {AccountRow("2001"), "row 3: account_no \"2001\" is in an earlier row too"},
      {AccountRow("0001"), "row 3: account_no \"0001\" is in MXVARACT.DAT already"},
      {AccountRow("AB01") + "\n" + AccountRow("ab01"),
       "row 4: account_no \"AB01\" is in an earlier row too"},  // stored in capitals
      {AccountRow("") + "\n" + AccountRow("  "), "row 4: account_no \"\" is in an earlier row too"},
      // Neither could be typed at the account-number question, nor chosen from the list.
      {AccountRow("\xC3\xA9" "COLE"),
       "row 3: account_no \"\xC3\xA9" "COLE\" holds \"\xC3\xA9\", which cannot be typed at the "
       "account-number question"},
      {AccountRow("A~1"), "row 3: account_no \"A~1\" holds \"~\", which cannot be typed"},
      {"2002,Name,,,,555-01 ext 7,,0,0,0,0,0,00,Y,Y",
       "row 3: phone \"555-01 ext 7\" does not fit the account screen's (XXX)XXX-XXXX"},
      {AccountRow("2002") + ",extra", "row 3: 16 fields where the header has 15"},
      {AccountRow("2002", "5 \xE2\x82\xAC off"), "row 3: name \"5 \xE2\x82\xAC off\" holds a character"},
      {AccountRow("2002", "\"two\nlines\""), "row 3: name holds a control character (such as a line end)"},
      {AccountRow("2002", "Name", "1E308"),
       "row 3: balance_30 \"1E308\" is more than an amount field shows (at most 99999999.99"},
      {AccountRow("2002", "Name", "-100000000"), "row 3: balance_30 \"-100000000\" is more than"},
      {AccountRow("2002", "Name", "1e400"), "row 3: balance_30 \"1e400\" is not a number"},
      {AccountRow("2002", "Name", "inf"), "row 3: balance_30 \"inf\" is not a number"},
      // A third decimal would print a cent off what the amount adds to in a total.
      {AccountRow("2002", "Name", "2.675"),
       "row 3: balance_30 \"2.675\" has more than two decimals: amounts are whole cents"},
      {AccountRow("2002", "Name", "-0.005"), "row 3: balance_30 \"-0.005\" has more than two"},
      {AccountRow("2002", "Name", "1e-3"), "row 3: balance_30 \"1e-3\" has more than two"},
      {AccountRow("2002", "M\x81ller GmbH"),
       "row 3: name is not UTF-8 at byte 2 (0x81); a code page 437 export converts with iconv -f "
       "CP437 -t UTF-8"},
      {AccountRow("2002", "Ab\xC3(cd"), "row 3: name is not UTF-8 at byte 3 (0xC3)"},
      {AccountRow("2002", "a\xC0\xAF"), "row 3: name is not UTF-8 at byte 2 (0xC0)"},  // overlong "/"
      {AccountRow("2002", "Line\xE2\x97\x99" "end"),
       "row 3: name \"Line\xE2\x97\x99" "end\" holds \"\xE2\x97\x99\", which code page 437 keeps as a "
       "control character"},  // ◙, the line feed's glyph
      {AccountRow("2002") + "\n" + AccountRow("2003", "\"open"), "row 4: a quoted field is never"},
      {"\n\n" + AccountRow("2002", "Name", "x"), "row 5: balance_30 \"x\" is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    ASSERT_EQ(Mxvfile("init").status, 0);
    ASSERT_TRUE(test::OpenThreeFiles());
    test::AddAccount("0001");
    AccountCall(kOpStop);
    Write("rows.csv", kAccountHeader + "\r\n" + AccountRow("2001") + "\r\n" + c.rows + "\r\n");
    ToolRun load = Mxvfile("load MXVARACT.DAT rows.csv");
    EXPECT_NE(load.status, 0);
    EXPECT_NE(load.err.find(c.error), std::string::npos) << load.err;
    EXPECT_NE(load.err.find("nothing was loaded"), std::string::npos) << load.err;
    ASSERT_TRUE(test::OpenThreeFiles());
    EXPECT_EQ(test::AccountsInAccountFile(), "0001");
    AccountCall(kOpStop);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry.path());
  }
}

// A file loaded a second time has every row refused: the first 1000 problems are named, in row
// order whether found in the row or against the file, then how many more there are, where once
// every one of a million rows was named and held in memory.
TEST_F(MxvfileTest, ManyBadRowsAreNamedUpToAThousandThenCounted) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  std::string accounts = kAccountHeader + "\r\n";
  for (int i = 1; i <= 1200; ++i) accounts += AccountRow("K" + std::to_string(10000 + i)) + "\r\n";
  Write("accounts.csv", accounts);
  ASSERT_EQ(Mxvfile("load MXVARACT.DAT accounts.csv").status, 0);
  const std::string loaded = Mxvfile("dump MXVARACT.DAT").out;
  // Row 2 is new but bad; rows 3 to 1202 are in the file already, sorted last to first by key.
  std::string again = kAccountHeader + "\r\n" + AccountRow("NEW", "Name", "ten") + "\r\n";
  for (int i = 1200; i >= 1; --i) again += AccountRow("K" + std::to_string(10000 + i)) + "\r\n";
  Write("again.csv", again);
  ToolRun load = Mxvfile("load MXVARACT.DAT again.csv");
  EXPECT_EQ(load.status, 1);
  std::string expected = "mxvfile: again.csv: row 2: balance_30 \"ten\" is not a number\n";
  for (int row = 3; row <= 1001; ++row)
    expected += "mxvfile: again.csv: row " + std::to_string(row) + ": account_no \"K" +
                std::to_string(11203 - row) + "\" is in MXVARACT.DAT already\n";
  expected += "mxvfile: again.csv: 201 more problems not shown\nmxvfile: nothing was loaded\n";
  EXPECT_EQ(load.err, expected);
  EXPECT_EQ(Mxvfile("dump MXVARACT.DAT").out, loaded);
}

// A sum the program stored keeps its binary noise in a dump (77.24000000000001); it is whole
// cents all the same and loads back unchanged.
TEST_F(MxvfileTest, AnAmountWithBinaryNoiseLoadsBackAsItWasDumped) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  Write("rows.csv", kAccountHeader + "\r\n" + AccountRow("2001", "Name", "77.24000000000001") +
                        "\r\n" + AccountRow("2002", "Name", "-121.29000000000002") + "\r\n" +
                        AccountRow("2003", "Name", "99999999.99") + "\r\n");
  const ToolRun load = Mxvfile("load MXVARACT.DAT rows.csv");
  ASSERT_EQ(load.status, 0) << load.err;
  const std::string dump = Mxvfile("dump MXVARACT.DAT").out;
  for (const char* amount : {",77.24000000000001,", ",-121.29000000000002,", ",99999999.99,"})
    EXPECT_NE(dump.find(amount), std::string::npos) << amount << "\n" << dump;
}

// Enter on an empty account number makes such an account on the screens.
TEST_F(MxvfileTest, ABlankAccountNumberGoesThroughDumpAndLoad) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  ASSERT_TRUE(test::OpenThreeFiles());
  ASSERT_EQ(test::AddAccount("", 12.5), 0);
  test::AddCharge("", "Blank account", 3.25);
  AccountCall(kOpStop);
  const ToolRun accounts = Mxvfile("dump MXVARACT.DAT");
  const ToolRun charges = Mxvfile("dump MXVARTRN.DAT");
  ASSERT_NE(accounts.out.find("\r\n,"), std::string::npos) << accounts.out;
  ASSERT_NE(charges.out.find("\r\n,"), std::string::npos) << charges.out;
  Write("accounts.csv", accounts.out);
  Write("charges.csv", charges.out);
  ASSERT_EQ(Mxvfile("init copy").status, 0);
  for (const char* file : {"MXVARACT.DAT", "MXVARTRN.DAT"}) {
    const std::string csv = file == std::string("MXVARACT.DAT") ? "accounts.csv" : "charges.csv";
    const ToolRun load = Mxvfile(std::string("load copy/") + file + " " + csv);
    EXPECT_EQ(load.status, 0) << file << ": " << load.err;
  }
  EXPECT_EQ(Mxvfile("dump copy/MXVARACT.DAT").out, accounts.out);
  EXPECT_EQ(Mxvfile("dump copy/MXVARTRN.DAT").out, charges.out);
}

// Texts pieced together at random from well-formed and ill-formed UTF-8, the control range's
// glyphs, raw control bytes and characters code page 437 lacks: every row whose text is not
// storable is named, and the rest load and dump back byte for byte.
TEST_F(MxvfileTest, MalformedTextIsNamedAndEverythingElseDumpsBackTheSame) {
  struct Piece {
    const char* bytes;
    bool storable;
  };
  const Piece pieces[] = {
      {"a", true}, {"Z", true}, {"7", true}, {" ", true}, {",", true}, {"\"", true}, {"?", true},
      {"\xC3\xBC", true},                    // ü
      {"\xE2\x95\x94", true},                // ╔
      {"\xCF\x80", true},                    // π
      {"\xC2\xA0", true},                    // no-break space, byte 255
      {"\x80", false}, {"\xBF", false},       // stray continuations
      {"\xC3", false}, {"\xE2\x95", false},   // cut short
      {"\xC0\xAF", false}, {"\xE0\x80\xAF", false}, {"\xF0\x80\x80\xAF", false},  // overlong "/"
      {"\xED\xA0\x80", false},               // surrogate
      {"\xF4\x90\x80\x80", false},           // beyond U+10FFFF
      {"\xFE", false}, {"\xFF", false},
      {"\xE2\x97\x99", false},               // ◙ is byte 10, the line feed
      {"\xE2\x99\xAA", false},               // ♪ is byte 13, the carriage return
      {"\xE2\x86\x90", false},               // ← is byte 27, Esc
      {"\xE2\x98\xBA", false},               // ☺ is byte 1
      {"\xE2\x8C\x82", false},               // ⌂ is byte 127
      {"\x01", false}, {"\x1B", false}, {"\x7F", false}, {"\t", false},
      {"\xE2\x82\xAC", false},               // € is not in the code page
  };
  const std::string header =
      "account_no,name,date,reference,description,amount,type,tax_amount,other_amount,tax_code";
  auto quoted = [](const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  std::mt19937 random(20261224);
  std::string csv = header + "\r\n";
  std::string good_csv = csv;
  std::string good_dump = csv;
  std::vector<int> bad_rows;
  for (int row = 2; row < 402; ++row) {
    std::string texts[2];  // name, description
    bool storable = true;
    for (std::string& text : texts) {
      const int length = 1 + static_cast<int>(random() % 12);
      for (int i = 0; i < length; ++i) {
        const Piece& piece = pieces[random() % std::size(pieces)];
        // A trailing blank is not kept, so the dump would differ.
        if (i == length - 1 && std::string(piece.bytes) == " ") continue;
        text += piece.bytes;
        storable = storable && piece.storable;
      }
    }
    const std::string line = "A1," + quoted(texts[0]) + ",12-24-26,R1," + quoted(texts[1]) + ",1.5,C,0,0,07\r\n";
    csv += line;
    if (!storable) {
      bad_rows.push_back(row);
      continue;
    }
    good_csv += line;
    auto dumped = [&](const std::string& text) {
      return text.find_first_of(",\"") == std::string::npos ? text : quoted(text);
    };
    good_dump += "A1," + dumped(texts[0]) + ",12-24-26,R1," + dumped(texts[1]) + ",1.5,C,0,0,07\r\n";
  }
  ASSERT_FALSE(bad_rows.empty());
  ASSERT_EQ(Mxvfile("init").status, 0);
  Write("all.csv", csv);
  const ToolRun all = Mxvfile("load MXVARTRN.DAT all.csv");
  EXPECT_NE(all.status, 0);
  std::vector<int> named;
  std::istringstream lines(all.err);
  for (std::string message; std::getline(lines, message);) {
    const std::string prefix = "mxvfile: all.csv: row ";
    if (message.rfind(prefix, 0) == 0) {
      const int row = std::stoi(message.substr(prefix.size()));
      if (named.empty() || named.back() != row) named.push_back(row);
    }
  }
  EXPECT_EQ(named, bad_rows) << all.err;
  EXPECT_EQ(Mxvfile("dump MXVARTRN.DAT").out, header + "\r\n") << "nothing loaded";

  Write("good.csv", good_csv);
  const ToolRun good = Mxvfile("load MXVARTRN.DAT good.csv");
  ASSERT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(Mxvfile("dump MXVARTRN.DAT").out, good_dump);
}

TEST_F(MxvfileTest, AHeaderThatDoesNotNameTheFieldsLoadsNothing) {
  // A spreadsheet's "Unicode text": UTF-16 after its byte order mark, little-endian.
  const auto utf16 = [](const std::string& ascii) {
    std::string text = "\xFF\xFE";
    for (char c : ascii) text += std::string{c, '\0'};
    return text;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"account_no,name", "row 1: no column \"address_1\""},
      {"Account No," + kAccountHeader.substr(11), "row 1: unknown column \"Account No\""},
      {kAccountHeader + ",name", "row 1: column \"name\" appears twice"},
      {kAccountHeader + ",\"open", "row 1: a quoted field is never closed"},
      {utf16(kAccountHeader), "row 1: the CSV is UTF-16, not UTF-8: convert it first with iconv"},
  };
  ASSERT_EQ(Mxvfile("init").status, 0);
  for (const auto& [header, error] : cases) {
    Write("rows.csv", header + "\n" + AccountRow("2001") + "\n");
    ToolRun load = Mxvfile("load MXVARACT.DAT rows.csv");
    EXPECT_NE(load.status, 0);
    EXPECT_NE(load.err.find(error), std::string::npos) << load.err;
  }
  EXPECT_EQ(Mxvfile("dump MXVARACT.DAT").out, kAccountHeader + "\r\n");
}

// A CSV that cannot be read is named with the system's reason; a folder given as the CSV once
// ended in the stream's own "basic_filebuf::underflow error reading the file", naming no file.
TEST_F(MxvfileTest, ACsvThatCannotBeReadIsNamedWithItsReasonAndLoadsNothing) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  fs::create_directory("folder.csv");
  const std::pair<std::string, std::string> cases[] = {
      {"missing.csv", "mxvfile: reading missing.csv: No such file or directory\n"},
      {"folder.csv", "mxvfile: reading folder.csv: Is a directory\n"},
  };
  for (const auto& [csv, said] : cases) {
    ToolRun load = Mxvfile("load MXVARACT.DAT " + csv);
    EXPECT_EQ(load.status, 1) << csv;
    EXPECT_EQ(load.err, said);
  }
  EXPECT_EQ(Mxvfile("dump MXVARACT.DAT").out, kAccountHeader + "\r\n");
}

// Dates are text to the record files, so any that fits loads as it is (older books hold dates
// the entry screens would now refuse); account numbers go in capitals, as the screens take them.
TEST_F(MxvfileTest, TransactionsLoadInEntryOrderWithTheirChecks) {
  ASSERT_EQ(Mxvfile("init").status, 0);
  const std::string header =
      "account_no,name,date,reference,description,amount,type,tax_amount,other_amount,tax_code";
  Write("bad.csv", header + "\n1001,Smith,12-22-26,,Purchases,10,C,0,0,07\n" +
                       "1001,Smith,12-01-26,,Purchases,10,X,0,0,07\n");
  ToolRun bad = Mxvfile("load MXVARTRN.DAT bad.csv");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("row 3: type \"X\" is not C (charge) or P (payment)"), std::string::npos)
      << bad.err;
  const std::string rows = "b2000,Jones,,R1,second account,5,C,0.35,0,07\r\n"
                           "1001,Smith,12-22-26,INV-1,first,10.5,C,0.74,1.25,07\r\n"
                           "1001,Smith,1/5/26,CHK 9,payment,150,P,0,0,\r\n";
  Write("good.csv", header + "\r\n" + rows);
  ToolRun load = Mxvfile("load MXVARTRN.DAT good.csv");
  ASSERT_EQ(load.status, 0) << load.err;
  EXPECT_EQ(Mxvfile("dump MXVARTRN.DAT").out,
            header + "\r\n" + "1001,Smith,12-22-26,INV-1,first,10.5,C,0.74,1.25,07\r\n" +
                "1001,Smith,1/5/26,CHK 9,payment,150,P,0,0,\r\n" +
                "B2000,Jones,,R1,second account,5,C,0.35,0,07\r\n");
}

// Files written by an earlier version of the program read as they did: every field of every
// record, accents and odd amounts included, dumps byte for byte as it dumped then.
TEST(MxvfileEarlierFilesTest, DumpAsTheyDidWhenTheyWereMade) {
  test::RecordFolder folder{test::RecordFolder::Start::kMadeEarlier};
  for (const char* name : {"MXVARACT", "MXVARTRN", "MXVARPRD"}) {
    SCOPED_TRACE(name);
    ToolRun dump = Mxvfile(std::string("dump ") + name + ".DAT");
    ASSERT_EQ(dump.status, 0) << dump.err;
    const std::string expected =
        Read(fs::path(test::MadeEarlierFolder()) / (std::string(name) + ".dump.csv"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(dump.out, expected);
  }
}

TEST_F(MxvfileTest, EveryCommandExplainsItself) {
  for (const char* command : {"init", "dump", "load", "backup", "restore", "history", "check",
                              "copy-to-server"}) {
    ToolRun run = Mxvfile(std::string(command) + " --help");
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.out.rfind(std::string("usage: mxvfile ") + command, 0), 0u) << run.out;
  }
  ToolRun run = Mxvfile("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("mxvfile load FILE CSV"), std::string::npos);
  EXPECT_NE(Mxvfile("").status, 0);
  EXPECT_NE(Mxvfile("dump").status, 0);
}

TEST_F(MxvfileTest, DumpOfAFileThatIsNotARecordFileFails) {
  Write("notes.txt", "not records\n");
  ToolRun missing = Mxvfile("dump MXVARACT.DAT");
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
  ToolRun foreign = Mxvfile("dump notes.txt");
  EXPECT_NE(foreign.status, 0);
  EXPECT_NE(foreign.err.find("not a record file"), std::string::npos) << foreign.err;
}

// The earlier version kept no history: no close has moved anything into one, which is an empty
// history, where the command once failed with "MXVARHST.DAT: no such file".
TEST(MxvfileEarlierFilesTest, TheirHistoryIsEmptyAndTheFilesStayAsTheyAre) {
  test::RecordFolder folder{test::RecordFolder::Start::kMadeEarlier};
  const std::string names = test::FileNames(".");
  for (const char* command : {"history .", "history . a100"}) {
    SCOPED_TRACE(command);
    ToolRun run = Mxvfile(command);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "account_no,date,reference,other_amount,description,amount,type,tax_amount,"
              "tax_code,close_date\r\n");
    EXPECT_EQ(run.err, "mxvfile: .: no period has been closed into the history yet\n");
  }
  EXPECT_EQ(test::FileNames("."), "MXVAR.LCK " + names) << "the files moved into a store";
}

TEST(MxvfileEarlierFilesTest, OneOfThemPutBackBesideTheStoreIsRefusedAndNothingIsTouched) {
  test::RecordFolder folder{test::RecordFolder::Start::kMadeEarlier};
  ASSERT_EQ(Mxvfile("dump MXVARACT.DAT").status, 0);
  fs::copy_file(fs::path(test::MadeEarlierFolder()) / "MXVARTRN.DAT", "MXVARTRN.DAT");
  const std::string names = test::FileNames(".");
  const std::string store = Read("MXVAR.DB");
  ToolRun refused = Mxvfile("dump MXVARACT.DAT");
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("both MXVAR.DB and record files of the older layout"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(test::FileNames("."), names);
  EXPECT_EQ(Read("MXVAR.DB"), store);
}


// A data folder "data" as init, load and the program leave it: two accounts, three period
// records and both settings files.
void MakeGoodFolder() {
  ASSERT_EQ(Mxvfile("init data").status, 0);
  Write("accounts.csv", kAccountHeader + "\r\n" + AccountRow("A100") + "\r\n" + AccountRow("B200") +
                            "\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARACT.DAT accounts.csv").status, 0);
  Write("period.csv",
        "account_no,date,reference,other_amount,description,amount,type,tax_amount,tax_code\r\n"
        "A100,12-01-26,R1,0,Sale,10.5,C,0.5,01\r\nA100,12-02-26,R2,0,Paid,4,P,0,01\r\n"
        "B200,12-03-26,R3,1,Sale,20,C,0,02\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARPRD.DAT period.csv").status, 0);
  Write("data/MXVARSTA.DAT", "\"N\",\"N\",\"N\",\"N\",.01\r\n");
  Write("data/MXVARCNM.DAT", "\"ACME\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

// Runs sql on the folder's store as another program would, the store's checks switched off.
void DamageStore(const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("data/MXVAR.DB", &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, ("PRAGMA ignore_check_constraints = ON;" + sql).c_str(), nullptr,
                              nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The table that holds a record file in the store.
std::string TableOf(const std::string& name) {
  sqlite3* db = nullptr;
  sqlite3_open("data/MXVAR.DB", &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, ("SELECT id FROM mxv_files WHERE name = '" + name + "'").c_str(), -1,
                     &statement, nullptr);
  std::string table = "none";
  if (sqlite3_step(statement) == SQLITE_ROW)
    table = "records_" + std::to_string(sqlite3_column_int64(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return table;
}

TEST_F(MxvfileTest, CheckPassesOnAGoodFolderAndFindsEachKindOfDamage) {
  struct Damage {
    const char* kind;
    std::function<void()> make;
    const char* found;  // what the findings say
  };
  const std::vector<Damage> damages = {
      {"a truncated store",
       [] { fs::resize_file("data/MXVAR.DB", fs::file_size("data/MXVAR.DB") / 2); },
       "FAULT MXVARACT.DAT"},
      {"a record of the wrong length",
       [] {
         DamageStore("UPDATE " + TableOf("MXVARPRD.DAT") +
                     " SET record = substr(record, 1, 50) WHERE sequence = 1");
       },
       "FAULT MXVARPRD.DAT: 1 record(s) not of the file's length 100"},
      {"a repeated account number",
       [] {
         const std::string t = TableOf("MXVARACT.DAT");
         DamageStore("INSERT INTO " + t + " SELECT key, 1, record FROM " + t + " LIMIT 1");
       },
       "FAULT MXVARACT.DAT: account number \"A100\" is on more than one record"},
      {"a record whose type is neither C nor P",
       [] {
         DamageStore("UPDATE " + TableOf("MXVARPRD.DAT") +
                     " SET record = CAST(substr(record, 1, 86) || 'X' || substr(record, 88) AS"
                     " BLOB) WHERE sequence = 2");
       },
       "FAULT MXVARPRD.DAT: record 3: type"},
      {"a settings file with binary contents",
       [] { Write("data/MXVARSTA.DAT", std::string("\x00\x01\xfe\xff\"N\",", 8) + "\x7f\r\n"); },
       "FAULT MXVARSTA.DAT: holds binary contents"},
      {"a short company file", [] { Write("data/MXVARCNM.DAT", "\"ACME\",\"\"\r\n"); },
       "FAULT MXVARCNM.DAT: too few fields"},
      {"a settings file that cannot be read",
       [] {
         fs::remove("data/MXVARCNM.DAT");
         fs::create_directory("data/MXVARCNM.DAT");
       },
       "FAULT MXVARCNM.DAT: missing or unreadable"},
  };
  MakeGoodFolder();
  ToolRun good = Mxvfile("check data");
  EXPECT_EQ(good.status, 0) << good.out << good.err;
  EXPECT_NE(good.out.find("data: no faults found"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("ok    MXVARPRD.DAT: 3 records"), std::string::npos) << good.out;
  fs::remove_all("data");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.kind);
    MakeGoodFolder();
    damage.make();
    ToolRun run = Mxvfile("check data");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(damage.found), std::string::npos) << run.out << run.err;
    // The damaged file is not also called ok, as a file with bad records once was.
    const std::string file = std::string(damage.found).substr(6, 12);
    EXPECT_EQ(run.out.find("ok    " + file), std::string::npos) << run.out;
    fs::remove_all("data");
  }
}

// The program makes the settings files at its first start: a folder just made has none yet.
TEST_F(MxvfileTest, CheckPassesOnAFolderJustMadeByInit) {
  ASSERT_EQ(Mxvfile("init data").status, 0);
  ToolRun run = Mxvfile("check data");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  for (const char* said : {"note  MXVARSTA.DAT: none yet", "note  MXVARCNM.DAT: none yet",
                           "data: no faults found"})
    EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
}

// On a server the settings are the database's, shared by every program: check reads those, not
// a folder's files, which a clerk's folder does not have.
TEST_F(MxvfileTest, OnADatabaseCheckReadsTheSettingsTheProgramsShare) {
  MakeGoodFolder();
  test::EngineChoice engine{test::Engine::kPostgres};
  ASSERT_EQ(Mxvfile("copy-to-server data").status, 0);
  fs::create_directory("clerk");
  ToolRun good = Mxvfile("check clerk");
  EXPECT_EQ(good.status, 0) << good.out << good.err;
  EXPECT_NE(good.out.find("ok    MXVARCNM.DAT: reads"), std::string::npos) << good.out;
  postgres_engine::WriteSetting("MXVARCNM.DAT", "\"ACME\",\"\"\r\n");
  ToolRun short_lines = Mxvfile("check clerk");
  EXPECT_EQ(short_lines.status, 1);
  EXPECT_NE(short_lines.out.find("FAULT MXVARCNM.DAT: too few fields"), std::string::npos)
      << short_lines.out;
}

TEST_F(MxvfileTest, FolderCommandsRefuseWhileTheProgramHoldsTheFolderAndTouchNothing) {
  MakeGoodFolder();
  ASSERT_EQ(Mxvfile("backup data").status, 0);
  const std::string backup = fs::directory_iterator("data/backups")->path().string();
  const std::string before = Read("data/MXVAR.DB");
  FolderLock held;
  ASSERT_TRUE(held.Acquire("data/MXVAR.LCK"));
  for (const std::string& command : std::vector<std::string>{
           "backup data", "restore " + backup + " data", "history data", "check data"}) {
    SCOPED_TRACE(command);
    ToolRun run = Mxvfile(command);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the program is running on this folder"), std::string::npos) << run.err;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator("data/backups"), fs::directory_iterator()), 1);
  EXPECT_EQ(Read("data/MXVAR.DB"), before);
}

TEST_F(MxvfileTest, RestorePutsABackupBackAfterBackingUpWhatIsThereAndRefusesADamagedOne) {
  MakeGoodFolder();
  const std::string accounts = Mxvfile("dump data/MXVARACT.DAT").out;
  ASSERT_EQ(Mxvfile("backup data").status, 0);
  const std::string backup = fs::directory_iterator("data/backups")->path().string();
  EXPECT_TRUE(fs::path(backup).filename().string().starts_with("manual-")) << backup;
  Write("more.csv", kAccountHeader + "\r\n" + AccountRow("C300") + "\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARACT.DAT more.csv").status, 0);
  Write("data/MXVARSTA.DAT", "\"Y\",\"Y\",\"Y\",\"Y\",.02\r\n");
  const std::string changed = Mxvfile("dump data/MXVARACT.DAT").out;

  ToolRun restored = Mxvfile("restore " + backup + " data");
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(Mxvfile("dump data/MXVARACT.DAT").out, accounts);
  EXPECT_EQ(Read("data/MXVARSTA.DAT"), "\"N\",\"N\",\"N\",\"N\",.01\r\n");
  // What was there is kept, so the restore itself can be undone.
  std::vector<fs::path> undo;
  for (const auto& entry : fs::directory_iterator("data/backups"))
    if (entry.path().filename().string().starts_with("before-restore-")) undo.push_back(entry.path());
  ASSERT_EQ(undo.size(), 1u);
  ASSERT_EQ(Mxvfile("restore " + undo[0].string() + " data").status, 0);
  EXPECT_EQ(Mxvfile("dump data/MXVARACT.DAT").out, changed);

  fs::resize_file(fs::path(backup) / "MXVAR.DB", 1000);
  const std::string now = Read("data/MXVAR.DB");
  ToolRun refused = Mxvfile("restore " + backup + " data");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("nothing was restored"), std::string::npos) << refused.err;
  EXPECT_EQ(Read("data/MXVAR.DB"), now);
}

// A backup file that cannot be copied stops the restore before any file is put back: the store
// was once restored and the settings left as they were, with status 1.
TEST_F(MxvfileTest, RestoreThatCannotCopyEveryFilePutsNoneBack) {
  MakeGoodFolder();
  ASSERT_EQ(Mxvfile("backup data").status, 0);
  const std::string backup = fs::directory_iterator("data/backups")->path().string();
  Write("more.csv", kAccountHeader + "\r\n" + AccountRow("C300") + "\r\n");
  ASSERT_EQ(Mxvfile("load data/MXVARACT.DAT more.csv").status, 0);
  const std::string store = Read("data/MXVAR.DB");
  const std::string company = Read("data/MXVARCNM.DAT");
  fs::remove(fs::path(backup) / "MXVARCNM.DAT");
  fs::create_directory(fs::path(backup) / "MXVARCNM.DAT");
  ToolRun refused = Mxvfile("restore " + backup + " data");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("nothing was restored"), std::string::npos) << refused.err;
  EXPECT_EQ(Read("data/MXVAR.DB"), store);
  EXPECT_EQ(Read("data/MXVARCNM.DAT"), company);
  for (const auto& entry : fs::directory_iterator("data"))
    EXPECT_NE(entry.path().extension(), ".restore") << entry.path();
}

// A restore is most wanted where the folder's store is damaged, and a folder of an older version
// holds its books in separate files: each is kept in backups/before-restore-... and then
// restored. The damaged store once refused the restore ("could not be backed up"), and the
// older folder was restored without a backup into a folder that every program refused.
TEST_F(MxvfileTest, RestoreKeepsAndReplacesADamagedStoreAndTheFilesOfAnOlderVersion) {
  struct Case {
    const char* kind;
    std::function<void()> make;
    std::function<void(const fs::path& kept)> check_kept;
  };
  const std::string damaged(3000, 'x');
  const Case cases[] = {
      {"a damaged store",
       [&] { std::fstream("data/MXVAR.DB", std::ios::in | std::ios::out | std::ios::binary) << damaged; },
       [&](const fs::path& kept) { EXPECT_EQ(Read(kept / "MXVAR.DB").substr(0, 3000), damaged); }},
      {"a folder of an older version",
       [] {
         fs::remove("data/MXVAR.DB");
         for (const char* name : {"MXVARACT.DAT", "MXVARTRN.DAT", "MXVARPRD.DAT"})
           fs::copy_file(fs::path(test::MadeEarlierFolder()) / name, fs::path("data") / name);
       },
       [](const fs::path& kept) {
         EXPECT_EQ(Mxvfile("dump " + (kept / "MXVARACT.DAT").string()).out,
                   Read(fs::path(test::MadeEarlierFolder()) / "MXVARACT.dump.csv"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MakeGoodFolder();
    const std::string accounts = Mxvfile("dump data/MXVARACT.DAT").out;
    ASSERT_EQ(Mxvfile("backup data").status, 0);
    const std::string backup = fs::directory_iterator("data/backups")->path().string();
    c.make();
    ToolRun restored = Mxvfile("restore " + backup + " data");
    EXPECT_EQ(restored.status, 0) << restored.err;
    ToolRun dump = Mxvfile("dump data/MXVARACT.DAT");
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, accounts);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator("data/backups"))
      if (entry.path().filename().string().starts_with("before-restore-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    c.check_kept(kept[0]);
    fs::remove_all("data");
  }
}

// A settings file that is there but cannot be read stops the backup: left out, the backup read
// as one of a folder without it, and restoring it removed the folder's file.
TEST_F(MxvfileTest, BackupOfAFolderWithAnUnreadableSettingsFileMakesNone) {
  MakeGoodFolder();
  fs::remove("data/MXVARCNM.DAT");
  fs::create_directory("data/MXVARCNM.DAT");
  ToolRun backup = Mxvfile("backup data");
  EXPECT_EQ(backup.status, 1);
  EXPECT_EQ(backup.err, "mxvfile: reading data/MXVARCNM.DAT: Is a directory\n");
  EXPECT_EQ(test::FileNames("data/backups"), "");
}
}  // namespace
}  // namespace mxv
