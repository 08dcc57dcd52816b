#include "held_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "platform/io_failure.h"

namespace mxv {
namespace {

// TMPDIR set for one test, put back afterwards.
class TemporaryFolderSetting {
 public:
  explicit TemporaryFolderSetting(const char* folder) {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    setenv("TMPDIR", folder, 1);
  }
  ~TemporaryFolderSetting() {
    if (was_)
      setenv("TMPDIR", was_->c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> was_;
};

// Held in memory alone, and spread over a temporary file by pieces of every size around the
// bound: the text comes back whole, in order.
TEST(HeldOutput, GivesBackEverythingInOrderWhereverItWaited) {
  for (std::size_t memory : {std::size_t{1}, std::size_t{16}, std::size_t{1} << 20}) {
    SCOPED_TRACE(memory);
    HeldOutput held("the test", memory);
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
      const std::string piece = std::to_string(i) + std::string(i % 37, 'x') + "\r\n";
      held.Append(piece);
      expected += piece;
    }
    std::ostringstream out;
    held.WriteTo(out);
    EXPECT_EQ(out.str(), expected);
  }
}

// Past its bound the text waits on disk, not in memory: where no temporary file can be made the
// append says so, naming the folder; within the bound none is needed.
TEST(HeldOutput, PastItsBoundTheTextWaitsInATemporaryFile) {
  TemporaryFolderSetting setting("/nonexistent-folder");
  HeldOutput small("the test", 64);
  small.Append(std::string(64, 's'));
  std::ostringstream out;
  small.WriteTo(out);
  EXPECT_EQ(out.str(), std::string(64, 's'));
  HeldOutput large("the test", 64);
  try {
    large.Append(std::string(65, 'l'));
    ADD_FAILURE() << "no temporary file was made";
  } catch (const IoFailure& failure) {
    EXPECT_NE(std::string(failure.what())
                  .find("a temporary file for the test cannot be made in /nonexistent-folder/"),
              std::string::npos)
        << failure.what();
  }
}

}  // namespace
}  // namespace mxv
