/*
 * Turns an error number into words, shows them on a cleared screen and leaves by throwing
 * ProgramEnd, so the stack unwinds first.
 */
#include "shell/error_handler.h"

#include "platform/io_failure.h"
#include "platform/platform.h"

namespace mxv {

std::string fatal_message;
std::string fatal_cause;

std::string ErrorMessage(int error_number) {
  switch (error_number) {
    case kErrorDeviceNotReady:
      return "DEVICE NOT READY ERROR!";
    case kErrorOutOfPaper:
      return "PRINTER ERROR DETECTED!";
    case kErrorFileNotFound:
      return "FILE NOT FOUND!";
    case kErrorDiskFull:
      return "DISK FULL ERROR!";
    default:
      // From 0 up, a second blank stands where a minus sign would go: "ERROR  7" but "ERROR -7".
      return "ERROR " + std::string(error_number < 0 ? "" : " ") + std::to_string(error_number) +
             " HAS OCCURRED!";
  }
}

void ShowFatalMessage(const std::string& message) {
  // Kept before the screen is touched, so a failure while drawing does not lose it.
  fatal_message = message;
  Screen& s = screen();
  s.SetColours(7, 0);
  s.Clear();
  s.Locate(1, 1);
  platform().speaker->Beep();
  s.PrintLine(message);
}

void GeneralErrorHandler(int error_number) {
  ShowFatalMessage(ErrorMessage(error_number));
  throw ProgramEnd{kExitFatal};
}

}  // namespace mxv
