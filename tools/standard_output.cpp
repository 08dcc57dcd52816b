/*
 * Flushes before testing the stream, since buffered text may fail to be written only then.
 */
#include "standard_output.h"

#include <iostream>

namespace mxv {

int FinishPrinting(const std::string& name, const std::string& what) {
  std::cout << std::flush;
  if (std::cout) return 0;
  std::cerr << "mxvfile: " << name << ": the " << what << " could not be written to standard output\n";
  return 1;
}

}  // namespace mxv
