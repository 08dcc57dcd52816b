/*
 * Turns the text of a setting into a Printer. PrinterFromSetting handles the empty default, then
 * PrinterFromText matches prefixes in turn: preview+, the built-in schemes, and last those
 * registered through AddPrinterScheme. The registry is shared by the whole program, so a scheme
 * must be added before a setting that uses it is read.
 */
#include "platform/printer_destination.h"

#include <algorithm>
#include <cstdlib>

#include "platform/file_printer.h"
#include "platform/pipe_printer.h"
#include "platform/preview_printer.h"
#include "platform/printer_failure.h"

namespace mxv {

namespace {

constexpr std::string_view kFileScheme = "file:";
constexpr std::string_view kPipeScheme = "pipe:";
constexpr std::string_view kPreviewPrefix = "preview+";

struct AddedScheme {
  std::string scheme;
  std::string usage;
  PrinterMaker make;
};

// Built on first call, so a scheme can be added even during static initialisation.
std::vector<AddedScheme>& AddedSchemes() {
  static std::vector<AddedScheme> schemes;
  return schemes;
}

// Refuses the whole setting, preview+ and all, so that the clerk sees what was typed.
[[noreturn]] void RefuseSetting(std::string_view whole, const std::string& why) {
  RaisePrinterNotReady("MXV_PRINTER \"" + std::string(whole) + "\" " + why);
}

// The destination that text names; whole is the setting it is part of.
std::unique_ptr<Printer> PrinterFromText(std::string_view text, std::string_view whole,
                                         PrintCode code) {
  if (text.starts_with(kPreviewPrefix)) {
    std::string_view rest = text.substr(kPreviewPrefix.size());
    if (rest.empty()) RefuseSetting(whole, "names no destination");
    // Recurses on what follows the prefix: "preview+file:A.TXT" wraps the printer for
    // "file:A.TXT", while whole keeps the full text for messages.
    return std::make_unique<PreviewPrinter>(PrinterFromText(rest, whole, code));
  }
  if (text.starts_with(kFileScheme)) {
    std::string path(text.substr(kFileScheme.size()));
    if (path.empty()) RefuseSetting(whole, "names no file");
    return std::make_unique<FilePrinter>(path, code);
  }
  if (text.starts_with(kPipeScheme)) {
    std::vector<std::string> command = SplitAtBlanks(text.substr(kPipeScheme.size()));
    if (command.empty()) RefuseSetting(whole, "names no command");
    return std::make_unique<PipePrinter>(std::move(command), code);
  }
  std::vector<std::string> usages = {"file:PATH", "pipe:COMMAND"};
  for (const AddedScheme& added : AddedSchemes()) {
    // The first match in order of adding wins. The maker gets only the text after the scheme, not
    // the print code.
    if (text.starts_with(added.scheme)) return added.make(text.substr(added.scheme.size()));
    usages.push_back(added.usage);
  }
  std::string use = usages.front();
  // Puts " or " before the last usage and commas before the others: "file:PATH, pipe:COMMAND or
  // pdf:FOLDER".
  for (std::size_t i = 1; i < usages.size(); ++i)
    use += (i + 1 == usages.size() ? " or " : ", ") + usages[i];
  RefuseSetting(whole, "is not a print destination (use " + use + ")");
}

}  // namespace

std::unique_ptr<Printer> PrinterFromSetting(const char* setting, PrintCode code) {
  std::string_view text = setting ? setting : "";
  if (text.empty()) return std::make_unique<FilePrinter>("PRINTER.TXT", code);
  return PrinterFromText(text, text, code);
}

void AddPrinterScheme(std::string_view scheme, std::string_view usage, PrinterMaker make) {
  // Adding a scheme again replaces its earlier entry and moves it to the end.
  std::erase_if(AddedSchemes(), [&](const AddedScheme& added) { return added.scheme == scheme; });
  AddedSchemes().push_back({std::string(scheme), std::string(usage), make});
}

std::unique_ptr<Printer> PrinterFromEnvironment() {
  return PrinterFromSetting(std::getenv("MXV_PRINTER"), PrintCodeFromSetting(std::getenv("MXV_PRINT_CODE")));
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t start = text.find_first_not_of(" \t", i);
    if (start == std::string_view::npos) break;
    // The last word has no blank after it, so npos is cut to the text's size: in "lp -d" the
    // second word runs from 3 to 5.
    std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.emplace_back(text.substr(start, end - start));
    i = end;
  }
  return words;
}

}  // namespace mxv
