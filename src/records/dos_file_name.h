#pragma once
// The file a DOS program means by a name.
#include <string>
#include <string_view>

namespace mxv {

// name as DOS reads it: up to the first blank or NUL, "\" as "/", and the last part cut to a
// name of eight characters and an extension of three ("MXVARACT.DAT0" is "MXVARACT.DAT").
std::string DosFileName(std::string_view name);

}  // namespace mxv
