// A record whose first bytes no longer match the key it is filed under (one byte changed by a
// failing disk or another tool) stops posting and the period close with the error handler,
// the batch undone; `mxvfile dump` names it instead of printing it. The close moves the period
// records into the history in one statement: the store's own check refuses a damaged one, and
// the run names it as a walk would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "posting_folder.h"
#include "store_tables.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

struct DamageCase {
  const char* what;
  const char* file;
  int entry;        // among the records of account A102: 0 its charge, 1 its payment
  char first_byte;  // ' ' sorts before every account number here, 'Z' after
  const char* keys;
  const char* reason;  // what the program names on its standard error
};

// Title, charges menu, Process Charges; payments menu, Process Payments; period menu, Reset
// Period with both flags "Y"; then a key for the run's total box, the main menu and exit.
constexpr const char* kProcessCharges = "{Enter}15 66";
constexpr const char* kProcessPayments = "{Enter}24 56";
constexpr const char* kClosePeriod = "{Enter}45Y{Enter} 86";

constexpr const char* kWalkReason = "a damaged record, filed under \"A102";
constexpr const char* kMoveReason = "MXVARPRD.DAT: a damaged record, filed under \"A102";

const DamageCase kCases[] = {
    {"pending charge, sorting earlier", "MXVARTRN.DAT", 0, ' ', kProcessCharges, kWalkReason},
    {"pending charge, sorting later", "MXVARTRN.DAT", 0, 'Z', kProcessCharges, kWalkReason},
    {"pending payment, sorting earlier", "MXVARTRN.DAT", 1, ' ', kProcessPayments, kWalkReason},
    {"pending payment, sorting later", "MXVARTRN.DAT", 1, 'Z', kProcessPayments, kWalkReason},
    {"period record, sorting earlier", "MXVARPRD.DAT", 0, ' ', kClosePeriod, kMoveReason},
    {"period record, sorting later", "MXVARPRD.DAT", 0, 'Z', kClosePeriod, kMoveReason},
    {"account record, sorting earlier", "MXVARACT.DAT", 0, ' ', kClosePeriod, kWalkReason},
    {"account record, sorting later", "MXVARACT.DAT", 0, 'Z', kClosePeriod, kWalkReason},
};

TEST(DamagedRecord, PostingAndTheCloseStopOnItAndUndoTheirBatch) {
  for (const DamageCase& c : kCases) {
    SCOPED_TRACE(c.what);
    DataFolder folder(DataFolder::Start::kEmpty);
    std::vector<AccountValues> accounts;
    std::vector<TransactionValues> pending, posted;
    for (int i = 100; i < 105; ++i) {
      const std::string account_no = "A" + std::to_string(i);
      accounts.push_back(AgedAccount(account_no, 5, 10, 60));
      accounts.back().period_charges = 25;
      pending.push_back(PendingRecord(account_no, "C", 10, 1, 2));
      pending.push_back(PendingRecord(account_no, "P", 7));
      posted.push_back(PendingRecord(account_no, "C", 3));
    }
    FillFolder(folder, accounts, pending, "\"Y\",\"Y\",\"Y\",\"Y\",.01\r\n", posted);
    DamageFirstByte(folder, c.file, "A102", c.entry, c.first_byte);
    const std::string before = StoreContents(folder);

    std::string rows, errors;
    EXPECT_EQ(RunCommand({MXV_BUILD_DIR "/mxvfile", "dump", c.file}, folder.path(), &rows, &errors),
              1);
    EXPECT_EQ(rows, "");
    EXPECT_NE(errors.find("a damaged record, filed under \"A102"), std::string::npos) << errors;

    RunOptions options;
    options.keys = c.keys;
    // Bounds a run that loops: the alarm one that spins, the size limit one that grows a file.
    options.time_limit = 20;
    options.file_size_limit = 64 << 20;
    RunResult run = RunProgram(folder, options);

    EXPECT_EQ(run.exit_status, 1) << run.error_output;
    EXPECT_NE(run.FinalScreen().find("ERROR  57 HAS OCCURRED!"), std::string::npos)
        << run.FinalScreen();
    EXPECT_NE(run.error_output.find(c.reason), std::string::npos) << run.error_output;
    EXPECT_EQ(StoreContents(folder), before);
  }
}

}  // namespace
}  // namespace mxv::test
