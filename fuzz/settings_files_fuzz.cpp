// The status and company files with any contents: reading never fails, and whatever was read
// (or the defaults taken instead) is written so that it reads back the same.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/settings_files.h"

namespace {

void WriteFile(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

bool SameFlags(const mxv::StatusFlags& a, const mxv::StatusFlags& b) {
  return a.charges_report_printed == b.charges_report_printed &&
         a.payments_report_printed == b.payments_report_printed &&
         a.statements_printed == b.statements_printed &&
         a.period_report_printed == b.period_report_printed &&
         a.interest_rate == b.interest_rate;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The settings files live in the current folder: give the run one of its own.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("mxv-settings-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteFile("MXVARSTA.DAT", data, size);
  mxv::ReadStatusFile();
  mxv::StatusFlags read = mxv::status_flags;
  mxv::WriteStatusFile();
  mxv::status_flags = {};
  mxv::ReadStatusFile();
  if (!SameFlags(read, mxv::status_flags)) std::abort();

  WriteFile("MXVARCNM.DAT", data, size);
  mxv::company_lines = {};
  mxv::ReadCompanyFile();
  return 0;
}
