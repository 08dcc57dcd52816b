#pragma once
// Unnamed temporary files for what a command cannot hold in memory.
#include <cstdio>
#include <memory>
#include <string>

namespace mxv {

struct TemporaryFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TemporaryFile = std::unique_ptr<std::FILE, TemporaryFileCloser>;

// A new unnamed file in TMPDIR (or /tmp), gone when closed, for use ("sorting", "the dump");
// raises IoFailure, naming use and the folder, when it cannot be made.
TemporaryFile MakeTemporaryFile(const std::string& use);

}  // namespace mxv
