// Statements over generated files printed to a real destination: file: (one text file) or pdf:
// (one PDF for the job and one per customer, with the index). Prints the run's seconds, the
// files' size and the peak memory; compare the two destinations, and the peak memory of runs
// over different numbers of accounts, each in a process of its own.
//   pdf_statements_bench file|pdf [ACCOUNTS] [PERIOD_RECORDS]   (e.g. pdf 10000 50000)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "platform/headless_platform.h"
#include "platform/printer_destination.h"
#include "print/pdf_printer.h"
#include "reports/statements.h"
#include "shell/settings_files.h"
#include "shell/start_up.h"

namespace {

using mxv::bench::Die;

void Fill(long accounts, long period_records) {
  mxv::bench::InOneBatch([&] {
    for (long i = 0; i < accounts; ++i) {
      mxv::AccountValues a = mxv::bench::GeneratedAccount(i);
      a.address_1 = std::to_string(i) + " Main Street";
      a.address_2 = "Springfield IL 62701";
      a.balance_30 = 60;
      a.period_charges = 25;
      a.period_payments = 40;
      mxv::bench::InsertAccount(a);
    }
    for (long i = 0; i < period_records; ++i)
      mxv::bench::InsertPeriodRecord(mxv::bench::GeneratedPeriodRecord(i, accounts));
  });
}

// The bytes and the number of the files under path.
std::pair<std::uintmax_t, long> Size(const std::filesystem::path& path) {
  std::uintmax_t bytes = 0;
  long files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
    if (entry.is_regular_file()) {
      bytes += entry.file_size();
      ++files;
    }
  return {bytes, files};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string destination = argc > 1 ? argv[1] : "";
  const long accounts = argc > 2 ? std::atol(argv[2]) : 10000;
  const long period_records = argc > 3 ? std::atol(argv[3]) : 5 * accounts;
  if ((destination != "file" && destination != "pdf") || accounts <= 0 || period_records < 0)
    Die("usage: pdf_statements_bench file|pdf [ACCOUNTS] [PERIOD_RECORDS]");
  mxv::bench::ScratchFolder folder;
  mxv::bench::CreateAndOpenRecordFiles();
  mxv::AddPdfDestination();
  const std::filesystem::path out = std::filesystem::current_path() / "out";
  std::filesystem::create_directory(out);
  auto printer = mxv::PrinterFromSetting(
      (destination == "file" ? "file:" + (out / "PRINTER.TXT").string() : "pdf:" + out.string())
          .c_str());

  mxv::HeadlessPlatform headless;
  headless.Install();
  mxv::platform().display = nullptr;  // no screen copies kept
  mxv::platform().printer = printer.get();
  mxv::today = "12-22-2026";
  mxv::company_lines.lines[1] = "ACME HARDWARE SUPPLY";
  mxv::company_lines.lines[2] = "123 Main Street";
  mxv::company_lines.lines[3] = "Springfield, IL 62701";
  mxv::company_lines.lines[7] = "Thank you for your business!";
  Fill(accounts, period_records);
  const long fill_peak = mxv::bench::PeakKiB();

  // Beginning account, print date, minimum, ready: all by Enter.
  headless.keyboard.Add("{Enter}{Enter}{Enter}{Enter}");
  const double seconds = mxv::bench::Seconds(mxv::PrintStatements);
  if (mxv::status_flags.statements_printed != "Y") Die("the statements did not complete");
  mxv::bench::CloseRecordFiles();

  const auto [bytes, files] = Size(out);
  std::printf("%s: %ld accounts, %ld period records\n", destination.c_str(), accounts,
              period_records);
  std::printf("statements       %8.2f s %10.0f statements/s\n", seconds, accounts / seconds);
  std::printf("output           %8ld files %10.1f MiB\n", files, bytes / 1048576.0);
  std::printf("peak memory      %8ld KiB (%ld KiB after the fill)\n", mxv::bench::PeakKiB(),
              fill_peak);
  return 0;
}
