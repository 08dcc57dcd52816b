// The program on the headless platform, for scenario tests:
//   mxvar_headless [--keys FILE] [--date MM-DD-YYYY] [--screens FILE]
// FILE of --keys is a key script ({Enter}, {F10}, ...; line ends in it are ignored); without it
// the first wait for a key ends the run. --date fixes the clock (default 12-22-2026). --screens
// writes every screen shown at a wait for a key, then the screen at the end, each after a line
// "=== screen N ===". The printer is MXV_PRINTER's destination, as in the real program.
// MXV_KILL_AFTER_FILE_CHANGE=N makes the run kill itself just after its Nth change to the
// record store (see KillAfterFileChange), for crash tests. MXV_FAULT=PLAN fails a file call of
// the record store or the settings files on purpose (see ParseFaultPlan for PLAN), and the run
// ends by writing to stderr how many such calls it made and whether the fault struck.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/program_targets.h"
#include "platform/headless_platform.h"
#include "platform/injected_fault.h"
#include "platform/io_failure.h"
#include "platform/printer_destination.h"
#include "print/pdf_printer.h"
#include "shell/error_handler.h"
#include "shell/folder_backup.h"
#include "shell/start_up.h"
#include "store/record_vfs.h"

namespace {

constexpr int kUsageError = 64;

struct Options {
  std::string keys_file;
  std::string date = "12-22-2026";
  std::string screens_file;
};

// True for MM-DD-YYYY: digits, with a "-" after the month and after the day.
bool IsDateText(const std::string& text) {
  if (text.size() != 10) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 2 || i == 5;
    if (dash ? text[i] != '-' : text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    std::string value = argv[++i];
    if (name == "--keys") {
      options.keys_file = value;
    } else if (name == "--date") {
      if (!IsDateText(value)) return std::nullopt;
      options.date = value;
    } else if (name == "--screens") {
      options.screens_file = value;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// The key script without its line ends, so that a script may be spread over lines.
std::string ReadKeyScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the key script " + path);
  std::string script;
  for (char c : std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()))
    if (c != '\r' && c != '\n') script += c;
  return script;
}

void WriteScreens(const std::string& path, const mxv::HeadlessPlatform& headless) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  int n = 0;
  for (const mxv::Screen& shown : headless.display.snapshots)
    out << "=== screen " << ++n << " ===\n" << mxv::ScreenText(shown);
  out << "=== screen " << ++n << " ===\n" << mxv::ScreenText(mxv::screen());
  if (!out.flush()) throw std::runtime_error("cannot write the screens to " + path);
}

// Arms MXV_FAULT's plan; false when it is set but no plan.
bool ArmFaultFromEnvironment() {
  const char* text = std::getenv("MXV_FAULT");
  if (text == nullptr) return true;
  std::optional<mxv::FaultPlan> plan = mxv::ParseFaultPlan(text);
  if (plan) mxv::ArmFault(*plan);
  return plan.has_value();
}

// What the armed fault did, for the test that armed it.
void ReportFault() {
  if (std::getenv("MXV_FAULT") == nullptr) return;
  std::cerr << "mxvar_headless: " << mxv::FaultCallsCounted() << " file calls, fault "
            << (mxv::FaultFired() ? "struck" : "never struck") << '\n';
}

int Run(const Options& options) {
  try {
    mxv::HeadlessPlatform headless;
    headless.clock = mxv::FixedClock(options.date);
    if (!options.keys_file.empty()) headless.keyboard.Add(ReadKeyScript(options.keys_file));
    headless.Install();
    mxv::AddPdfDestination();
    auto printer = mxv::PrinterFromEnvironment();
    mxv::platform().printer = printer.get();
    mxv::KeptCloseBackups();  // a wrong MXV_KEEP_BACKUPS is told now, not at the close

    int status = mxv::StartUp(mxv::ProgramTargets());
    if (!options.screens_file.empty()) WriteScreens(options.screens_file, headless);
    if (!mxv::fatal_message.empty()) std::cerr << mxv::fatal_message << '\n';
    if (!mxv::fatal_cause.empty()) std::cerr << "mxvar: " << mxv::fatal_cause << '\n';
    return status;
  } catch (const mxv::IoFailure& failure) {  // a setting (MXV_PRINTER, MXV_KEEP_BACKUPS, ...) is wrong
    std::cerr << "mxvar_headless: " << failure.what() << '\n';
    return mxv::kExitFatal;
  } catch (const std::exception& failure) {  // an unreadable or malformed key script
    std::cerr << "mxvar_headless: " << failure.what() << '\n';
    return kUsageError;
  }
}
}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: mxvar_headless [--keys FILE] [--date MM-DD-YYYY] [--screens FILE]\n";
    return kUsageError;
  }
  if (!ArmFaultFromEnvironment()) {
    std::cerr << "mxvar_headless: MXV_FAULT is not N[,KIND][,persistent][,eio]\n";
    return kUsageError;
  }
  if (const char* n = std::getenv("MXV_KILL_AFTER_FILE_CHANGE"))
    mxv::KillAfterFileChange(std::strtoull(n, nullptr, 10));
  const int status = Run(*options);
  ReportFault();
  return status;
}
