// mxvfile load with every file call failed in turn, for N = 1, 2, ... until a load goes through
// without the fault striking: as a full disk and as an I/O error, once and from then on. Each
// load raises the failure with its error number or loads every row; afterwards the store is
// whole, the file dumps exactly as before the load or as after it, and a later load goes through.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>

#include "commands.h"
#include "platform/injected_fault.h"
#include "platform/io_failure.h"
#include "records/account_file.h"
#include "records/record_manager.h"
#include "records/record_folder.h"

namespace mxv {
namespace {

constexpr std::uint64_t kMostPoints = 20000;

const std::string kCsv =
    "account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,"
    "balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag\n"
    "B200,BAKER,1 Main St,,,,,0,12.5,0,0,0,00,Y,Y\n"
    "C300,CROSS,,,,,,0,0,7,0,0,00,Y,N\n"
    "D400,DIAZ,,,,,,1,2,3,4,5,00,N,Y\n";

// A command's exit status and what it wrote to standard output and standard error.
struct Ran {
  int status = -1;
  std::string out, err;
};

Ran RunCaptured(int (*command)(const std::vector<std::string>&),
                const std::vector<std::string>& args) {
  std::ostringstream out, err;
  std::streambuf* old_out = std::cout.rdbuf(out.rdbuf());
  std::streambuf* old_err = std::cerr.rdbuf(err.rdbuf());
  Ran ran;
  try {
    ran.status = command(args);
  } catch (...) {
    std::cout.rdbuf(old_out);
    std::cerr.rdbuf(old_err);
    throw;
  }
  std::cout.rdbuf(old_out);
  std::cerr.rdbuf(old_err);
  ran.out = out.str();
  ran.err = err.str();
  return ran;
}

std::string Dump() {
  const Ran ran = RunCaptured(RunDump, {"MXVARACT.DAT"});
  return ran.status == 0 ? ran.out : "dump failed";
}

// A folder whose account file holds one account, and the CSV beside it.
void Prepare() {
  ASSERT_TRUE(test::OpenThreeFiles());
  ASSERT_EQ(test::AddAccount("A100", 50), 0);
  AccountCall(kOpStop);
  std::ofstream("new.csv", std::ios::binary) << kCsv;
}

struct Fault {
  const char* name;
  bool persistent;
  int err;           // the errno of the failed call
  int error_number;  // the number it is raised with
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class LoadFaultSweep : public testing::TestWithParam<Fault> {};

TEST_P(LoadFaultSweep, EveryFailedCallLoadsAllOrNothing) {
  const Fault& fault = GetParam();
  std::string before, after;
  {
    test::RecordFolder folder;
    Prepare();
    before = Dump();
    ASSERT_EQ(RunCaptured(RunLoad, {"MXVARACT.DAT", "new.csv"}).status, 0);
    after = Dump();
    ASSERT_NE(before, after);
  }
  std::uint64_t n = 1;
  int failed = 0;
  for (; n <= kMostPoints; ++n) {
    SCOPED_TRACE("the fault at file call " + std::to_string(n));
    test::RecordFolder folder;
    Prepare();
    ArmFault({.nth = n, .only = {}, .persistent = fault.persistent, .err = fault.err});
    int status = -1, error_number = 0;
    std::string said;
    try {
      const Ran ran = RunCaptured(RunLoad, {"MXVARACT.DAT", "new.csv"});
      status = ran.status;
      said = ran.err;
    } catch (const IoFailure& failure) {
      error_number = failure.error_number;
    }
    const bool struck = FaultFired();
    DisarmFault();
    AccountCall(kOpStop);
    const std::string dump = Dump();
    if (status == 0) {
      EXPECT_EQ(dump, after) << "the load went through, but not wholly";
    } else {
      ++failed;
      EXPECT_TRUE(struck);
      EXPECT_EQ(error_number, fault.error_number) << "exit status " << status << ": " << said;
      EXPECT_TRUE(dump == before || dump == after) << dump;
    }
    EXPECT_EQ(test::IntegrityOf("MXVAR.DB"), "ok");
    // Loaded again: the rows that went in are refused as already there, the others go in.
    const int again = RunCaptured(RunLoad, {"MXVARACT.DAT", "new.csv"}).status;
    EXPECT_EQ(again, dump == before ? 0 : 1);
    EXPECT_EQ(Dump(), after);
    if (!struck || HasFailure()) break;
  }
  std::printf("mxvfile load, %s: %llu fault points swept, %d loads failed\n", fault.name,
              static_cast<unsigned long long>(n - 1), failed);
  EXPECT_LE(n, kMostPoints);
  EXPECT_GT(failed, 0) << "no load met the fault";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LoadFaultSweep,
    testing::Values(Fault{"DiskFullOnce", false, ENOSPC, kErrorDiskFull},
                    Fault{"DiskFullFromThenOn", true, ENOSPC, kErrorDiskFull},
                    Fault{"IoErrorOnce", false, EIO, kErrorOther},
                    Fault{"IoErrorFromThenOn", true, EIO, kErrorOther}),
    [](const testing::TestParamInfo<Fault>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace mxv
