#pragma once
// The print destination chosen by the MXV_PRINTER setting.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_code.h"
#include "platform/printer.h"

namespace mxv {

// The destination a setting names: null or "" is "file:PRINTER.TXT" (in the current folder),
// "file:PATH" appends each job to PATH, "pipe:COMMAND" hands each job to COMMAND, split at
// blanks and run without a shell. Any other setting is refused with IoFailure 25 and a
// message saying what is wrong. The file and the command get their lines in code.
std::unique_ptr<Printer> PrinterFromSetting(const char* setting, PrintCode code = PrintCode::kCp437);

// The destination MXV_PRINTER names, writing in the code MXV_PRINT_CODE names (as
// PrinterFromSetting and PrintCodeFromSetting).
std::unique_ptr<Printer> PrinterFromEnvironment();

// The words of a command line: split at runs of blanks and tabs, with no quoting of any kind.
std::vector<std::string> SplitAtBlanks(std::string_view text);

}  // namespace mxv
