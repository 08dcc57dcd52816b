#pragma once
// The end of a command whose product is what it prints, such as a CSV.
#include <string>

namespace mxv {

// Flushes standard output; the exit status: 0 when everything printed was written, else 1 with
// "mxvfile: NAME: the WHAT could not be written to standard output" on standard error.
int FinishPrinting(const std::string& name, const std::string& what);

}  // namespace mxv
