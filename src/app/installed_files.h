#pragma once
// The files installed with the program, found from where the running program lies, so that an
// install under any prefix (or a package unpacked anywhere) finds its own.
#include <string>

namespace mxv {

// The folder of the installed screen files beside the running program (or, in a build folder,
// the screens/ the build made); empty when it has none.
std::string InstalledScreenFolder();

}  // namespace mxv
