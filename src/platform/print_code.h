#pragma once
// The character code printed lines are written in.
#include <string>

namespace mxv {

// Code page 437 bytes, as a PC printer takes them, or the same glyphs as UTF-8, as a modern
// print queue takes them.
enum class PrintCode { kCp437, kUtf8 };

// The code a setting names: null, "" or "cp437" is code page 437, "utf-8" (or "utf8", in any
// case) is UTF-8; any other setting is refused with IoFailure 25 naming MXV_PRINT_CODE.
PrintCode PrintCodeFromSetting(const char* setting);

}  // namespace mxv
