#pragma once
// The screens shown while a report prints.
#include <string_view>

namespace mxv {

enum class ReadyReply { kCancelled, kGo };

// Clears the screen (white on black) and shows the printing box with the C-to-cancel line.
void StartPrintScreen();
// Shows the two lines in the printing box over the screen and waits for one key: "C" answers
// kCancelled; any other key shows printing_line in place of the second line and answers kGo.
ReadyReply WaitUntilReady(std::string_view first_line, std::string_view second_line,
                          std::string_view printing_line);
// The screen a finished report leaves: cleared, white on black.
void ClearReportScreen();

}  // namespace mxv
