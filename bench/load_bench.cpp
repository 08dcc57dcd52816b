// mxvfile load of generated pending charges into an empty transaction file, then mxvfile dump of
// them, each run as its own process: the time and the process's peak resident memory for each
// number of rows given, so that memory can be seen to stay flat as the rows grow.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

using mxv::bench::Die;

constexpr long kAccounts = 100000;

// rows pending charges over kAccounts accounts, in entry order: each row's account is far from
// the last one's, as a day's charges are.
void WriteCsv(const char* path, long rows) {
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) Die("the CSV cannot be written");
  std::fputs("account_no,name,date,reference,description,amount,type,tax_amount,other_amount,tax_code\r\n", out);
  for (long i = 0; i < rows; ++i) {
    const long account = i * 7919 % kAccounts;
    std::fprintf(out, "%s,Customer %ld,12-01-26,INV%05ld,Generated charge,12.5,C,0.88,0,07\r\n",
                 mxv::bench::AccountNumber(account).c_str(), account, i % 100000);
  }
  if (std::fclose(out) != 0) Die("the CSV cannot be written");
}

// Runs mxvfile with the words command and file (and csv, unless null), its standard output
// thrown away; the child's peak resident memory in KiB.
long RunTool(const std::string& mxvfile, const char* command, const char* csv) {
  const pid_t child = fork();
  if (child < 0) Die("no child process");
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execl(mxvfile.c_str(), mxvfile.c_str(), command, "MXVARTRN.DAT", csv, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Die((std::string("mxvfile ") + command + " failed").c_str());
  return usage.ru_maxrss;
}

}  // namespace

// load_bench [MXVFILE] [ROWS]...: by default the mxvfile built beside it, 250000 and 1000000 rows.
int main(int argc, char** argv) {
  const std::string mxvfile = argc > 1 ? argv[1] : MXV_MXVFILE;
  std::vector<long> counts;
  for (int i = 2; i < argc; ++i) counts.push_back(std::atol(argv[i]));
  if (counts.empty()) counts = {250000, 1000000};
  for (long rows : counts) {
    mxv::bench::ScratchFolder folder;
    mxv::bench::CreateAndOpenRecordFiles();
    mxv::bench::CloseRecordFiles();
    WriteCsv("pending.csv", rows);
    for (const char* command : {"load", "dump"}) {
      long peak_kib = 0;
      const double seconds = mxv::bench::Seconds([&] {
        peak_kib = RunTool(mxvfile, command, command == std::string("load") ? "pending.csv" : nullptr);
      });
      std::printf("mxvfile %s of %ld pending records: %.2f s, peak memory %.1f MB\n", command, rows,
                  seconds, peak_kib / 1024.0);
    }
  }
  return 0;
}
