#pragma once
// The handler of last resort and the fatal message it shares with start-up.
#include <string>

namespace mxv {

// Thrown to leave the program through its one closing path (files closed, terminal restored).
struct ProgramEnd {
  int exit_status = 0;
};

// The message the handler shows for an error number.
std::string ErrorMessage(int error_number);
// Clears the screen (7 on 0), beeps and prints the message at row 1.
void ShowFatalMessage(const std::string& message);
// Shows the error's message and ends the program: throws ProgramEnd with a non-zero status.
[[noreturn]] void GeneralErrorHandler(int error_number);

}  // namespace mxv
