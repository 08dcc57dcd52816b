#pragma once
// The reports layer's program-wide state, put back as a fresh process has it.

namespace mxv {

// Clears the line count and the answers to the report questions (print date, beginning
// account, minimum amount), after the state of the shell and every layer below it
// (ResetShellState).
void ResetReportsState();

}  // namespace mxv
