#pragma once
// The handler of last resort and the fatal message it shares with start-up.
#include <string>

namespace mxv {

// The program's exit statuses.
inline constexpr int kExitNormal = 0;          // Exit from the main menu
inline constexpr int kExitFatal = 1;           // ended by a fatal message
inline constexpr int kExitAlreadyRunning = 2;  // another copy holds the data folder
inline constexpr int kExitInputEnded = 3;      // no key can come any more (script used up, terminal gone)

// Thrown to leave the program through its one closing path (files closed, terminal restored).
struct ProgramEnd {
  int exit_status = 0;
};

// The last message ShowFatalMessage showed (empty when none), for main() to repeat after the end.
extern std::string fatal_message;
// The failure behind the handler's last message in the platform's own words (empty when none).
extern std::string fatal_cause;

// Error numbers of failures that are not input/output: memory ran out, anything else.
inline constexpr int kErrorOutOfMemory = 7;
inline constexpr int kErrorInternal = 51;

// The message the handler shows for an error number.
std::string ErrorMessage(int error_number);
// Clears the screen (7 on 0), beeps and prints the message at row 1.
void ShowFatalMessage(const std::string& message);
// Shows the error's message and ends the program: throws ProgramEnd with a non-zero status.
[[noreturn]] void GeneralErrorHandler(int error_number);

}  // namespace mxv
