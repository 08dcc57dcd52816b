#pragma once
// The box that ends a batch run, saying what it did, and the words it is said in.
#include <string>
#include <vector>

namespace mxv {

// What a run did: its summary line and any further lines.
struct RunTotal {
  std::vector<std::string> lines;
};

// Shows the lines centred in a shadowed box, bright white on green, and waits for a key.
void ShowRunTotal(const RunTotal& total);

}  // namespace mxv
