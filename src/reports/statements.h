#pragma once
// The customer statements of the period.

namespace mxv {

// Period-menu item 4: one statement per account from a beginning account whose activity reaches
// the minimum; a complete run sets statements_printed to "Y" and rewrites the status file.
void PrintStatements();

}  // namespace mxv
