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
// blanks and run without a shell, a scheme added with AddPrinterScheme goes to its maker, and
// "preview+" before any of them shows each job first (see PreviewPrinter). Any other setting
// is refused with IoFailure 25 and a message saying what is wrong. The file and the command
// get their lines in code.
std::unique_ptr<Printer> PrinterFromSetting(const char* setting, PrintCode code = PrintCode::kCp437);

// Makes the destination for the text after a scheme; raises IoFailure 25 when it is unusable.
using PrinterMaker = std::unique_ptr<Printer> (*)(std::string_view rest);
// Adds a destination scheme such as "pdf:" that a library above this one provides; usage
// (such as "pdf:FOLDER") is named in the message that refuses an unknown setting.
void AddPrinterScheme(std::string_view scheme, std::string_view usage, PrinterMaker make);

// The destination MXV_PRINTER names, writing in the code MXV_PRINT_CODE names (as
// PrinterFromSetting and PrintCodeFromSetting).
std::unique_ptr<Printer> PrinterFromEnvironment();

// The words of a command line: split at runs of blanks and tabs, with no quoting of any kind.
std::vector<std::string> SplitAtBlanks(std::string_view text);

}  // namespace mxv
