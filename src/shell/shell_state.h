#pragma once
// The shell's program-wide state, put back as a fresh process has it.

namespace mxv {

// Closes the record files the shell opened, then clears the date of the run, the status flags,
// the company lines, the fatal message and the sub-menu flags, after the state of the forms
// and every layer below them (ResetFormsState).
void ResetShellState();

}  // namespace mxv
