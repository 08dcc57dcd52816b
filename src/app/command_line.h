#pragma once
// The program's command line: mxvar [--help] [--version] [DIR].
#include <string>

namespace mxv {

// What the command line asks for.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kWrong } action = Action::kRun;
  std::string folder = ".";  // the data folder to run in
  std::string wrong;         // for kWrong: what was not understood
};

// Reads the words after the program's name. "--" ends the options, so a folder may start with "-".
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage line.
extern const char* const kProgramUsage;
// The usage line, what the program does and the environment settings it reads.
extern const char* const kProgramHelp;

}  // namespace mxv
