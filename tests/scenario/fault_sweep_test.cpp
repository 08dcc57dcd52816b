// Every file call of a run failed in turn, for N = 1, 2, ... until a run goes through without
// the fault striking: as a full disk and as an I/O error, once and from then on. Each run ends
// with the error handler's message for the failure or completes; afterwards the store is whole,
// the record files hold exactly the records of before the run or of after it, each settings file
// is its old or its new self (the status file its new self once the records are), and the
// program starts and ends normally again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/io_failure.h"
#include "posting_folder.h"
#include "records/account_file.h"
#include "records/period_file.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "shell/error_handler.h"
#include "store_tables.h"
#include "support/scenario.h"

namespace mxv::test {
namespace {

namespace fs = std::filesystem;

const std::string kAllPrinted = "\"Y\",\"Y\",\"Y\",\"Y\",.01\r\n";
constexpr std::uint64_t kMostPoints = 20000;  // a sweep that never ends is a fault of its own

// A few accounts with work for every run: aged balances and period totals, pending charges and
// payments, posted period records.
void Fill(const DataFolder& folder) {
  std::vector<AccountValues> accounts;
  for (int i = 0; i < 3; ++i) {
    accounts.push_back(AgedAccount("A" + std::to_string(100 + i), 10, 20, 30));
    accounts.back().period_charges = 25;
    accounts.back().period_payments = 5;
  }
  std::vector<TransactionValues> pending, posted;
  for (int i = 0; i < 4; ++i)
    pending.push_back(PendingRecord("A" + std::to_string(100 + i % 3), i % 2 ? "P" : "C", 1 + i, 1));
  for (int i = 0; i < 3; ++i) posted.push_back(PendingRecord("A" + std::to_string(100 + i), "C", 2));
  FillFolder(folder, accounts, pending, kAllPrinted, posted);
}

// Every record of the three files in key order, whole, after its file's name; or why they
// could not be read.
std::string Books(const DataFolder& folder) {
  CurrentDirectory in_folder(folder.path());
  std::string books;
  const auto walk = [&](const char* name, void (*call)(int), const std::string& buffer) {
    books += name;
    for (call(kOpGetFirst); record_status == 0; call(kOpGetNext)) books += "\n" + buffer;
    books += "\n";
  };
  try {
    if (OpenAccountFile() != 0 || OpenTransactionFile() != 0 || OpenPeriodFile() != 0) {
      books = "a file did not open";
    } else {
      walk("accounts", AccountCall, account_file.record_buffer);
      walk("transactions", TransactionCall, transaction_file.record_buffer);
      walk("period", PeriodCall, period_file.record_buffer);
    }
  } catch (const IoFailure& failure) {
    books = std::string("failure: ") + failure.what();
  }
  AccountCall(kOpStop);
  return books;
}

// A settings file's contents; "(none)" when it is missing.
std::string SettingsOf(const DataFolder& folder, const std::string& name) {
  return folder.Read(name).value_or("(none)");
}
// True when the settings writer left a new file behind.
bool HasLeftovers(const DataFolder& folder) {
  for (const std::string& name : folder.Names())
    if (name.ends_with(".tmp")) return true;
  return false;
}

void CopyFolder(const DataFolder& from, const DataFolder& to) {
  fs::copy(from.path(), to.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct Run {
  const char* name;
  std::string keys;  // title, then the menu and its item; the keys end at a menu
};

struct Fault {
  const char* name;
  const char* plan;  // what follows the call number in MXV_FAULT
  int error_number;  // what the error handler shows
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.name; }
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

std::string ElevenDeletes() {
  std::string keys;
  for (int i = 0; i < 11; ++i) keys += "{Del}";
  return keys;
}

class FaultSweep : public testing::TestWithParam<std::tuple<Run, Fault>> {};

TEST_P(FaultSweep, EveryFailedCallLeavesTheBooksAsBeforeOrAfter) {
  const auto& [run, fault] = GetParam();
  DataFolder filled(DataFolder::Start::kEmpty);
  Fill(filled);
  const std::string before = Books(filled);
  const std::string status_before = SettingsOf(filled, "MXVARSTA.DAT");
  const std::string company_before = SettingsOf(filled, "MXVARCNM.DAT");
  std::string after, status_after, company_after;
  {
    DataFolder done(DataFolder::Start::kEmpty);
    CopyFolder(filled, done);
    RunResult result = RunProgram(done, run.keys);
    ASSERT_EQ(result.exit_status, kExitInputEnded) << result.error_output;
    after = Books(done);
    status_after = SettingsOf(done, "MXVARSTA.DAT");
    company_after = SettingsOf(done, "MXVARCNM.DAT");
    ASSERT_NE(after + status_after + company_after, before + status_before + company_before)
        << "the run changes nothing, so the sweep would prove nothing";
  }

  const std::string message = ErrorMessage(fault.error_number);
  std::uint64_t n = 1;
  int failed = 0;
  for (; n <= kMostPoints; ++n) {
    SCOPED_TRACE("the fault at file call " + std::to_string(n));
    DataFolder folder(DataFolder::Start::kEmpty);
    CopyFolder(filled, folder);
    RunOptions options;
    options.keys = run.keys;
    options.env = {{"MXV_FAULT", std::to_string(n) + fault.plan}};
    const RunResult result = RunProgram(folder, options);
    const bool struck = result.error_output.find("fault struck") != std::string::npos;
    const std::string books = Books(folder);
    if (result.exit_status == kExitInputEnded) {
      // Gone through: then wholly, never a failure taken for success.
      EXPECT_TRUE(books == after) << "the run went through, but the books are not as after it";
    } else {
      ++failed;
      EXPECT_EQ(result.exit_status, kExitFatal) << result.error_output;
      EXPECT_TRUE(struck) << result.error_output;
      EXPECT_NE(result.FinalScreen().find(message), std::string::npos)
          << result.FinalScreen() << result.error_output;
      EXPECT_TRUE(books == before || books == after)
          << "the books are neither as before nor as after the run: " << books;
    }
    EXPECT_EQ(IntegrityOfStore(folder), "ok");
    const std::string status = SettingsOf(folder, "MXVARSTA.DAT");
    const std::string company = SettingsOf(folder, "MXVARCNM.DAT");
    EXPECT_TRUE(status == status_before || status == status_after) << status;
    // A flag may say "not printed" of books still as before, never "printed" of books changed.
    if (books == after && after != before) {
      EXPECT_EQ(status, status_after) << "the books are as after the run, the status file as before";
    }
    EXPECT_TRUE(company == company_before || company == company_after) << company;
    EXPECT_FALSE(HasLeftovers(folder));
    const RunResult restart = RunProgram(folder, "{Enter}6");
    EXPECT_EQ(restart.exit_status, kExitNormal) << restart.error_output << restart.FinalScreen();
    if (!struck || HasFailure()) break;
  }
  std::printf("%s, %s: %llu fault points swept, %d runs failed\n", run.name, fault.name,
              static_cast<unsigned long long>(n - 1), failed);
  EXPECT_LE(n, kMostPoints);
  EXPECT_GT(failed, 0) << "no run met the fault";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FaultSweep,
    testing::Combine(
        testing::Values(Run{"ProcessCharges", "{Enter}15"}, Run{"ProcessPayments", "{Enter}24"},
                        Run{"InterestCharges", "{Enter}13Y{Enter}{Enter}{Enter}"},
                        Run{"PeriodClose", "{Enter}45Y{Enter}"},
                        Run{"CompanyLines", "{Enter}5" + ElevenDeletes() + "New Name{F10}"}),
        testing::Values(Fault{"DiskFullOnce", "", kErrorDiskFull},
                        Fault{"DiskFullFromThenOn", ",persistent", kErrorDiskFull},
                        Fault{"IoErrorOnce", ",eio", kErrorOther},
                        Fault{"IoErrorFromThenOn", ",persistent,eio", kErrorOther})),
    [](const testing::TestParamInfo<std::tuple<Run, Fault>>& swept) {
      return std::string(std::get<0>(swept.param).name) + "_" + std::get<1>(swept.param).name;
    });

}  // namespace
}  // namespace mxv::test
