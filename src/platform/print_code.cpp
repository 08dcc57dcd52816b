/*
 * Maps a setting's text to a print code, ignoring case and throwing on unknown names.
 */
#include "platform/print_code.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/printer_failure.h"

namespace mxv {

PrintCode PrintCodeFromSetting(const char* setting) {
  std::string name = setting ? setting : "";
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name.empty() || name == "cp437") return PrintCode::kCp437;
  if (name == "utf-8" || name == "utf8") return PrintCode::kUtf8;
  // setting cannot be null here: null became an empty name and returned above.
  RaisePrinterNotReady("MXV_PRINT_CODE \"" + std::string(setting) +
                       "\" is not a print code (use cp437 or utf-8)");
}

}  // namespace mxv
