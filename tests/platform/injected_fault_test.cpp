/*
 * Arms fault plans parsed from text, replays a fixed run of calls through InjectedFault and
 * compares which ones fail. The armed plan and the call count live outside the tests, so Outcomes
 * disarms the plan when its run ends, and FaultFired and FaultCallsCounted are read after that.
 */
#include "platform/injected_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace mxv {
namespace {

// Which of a run of calls fail, as "." for through and "x" for failed.
std::string Outcomes(const std::vector<FileCall>& calls) {
  std::string outcomes;
  for (FileCall call : calls) outcomes += InjectedFault(call) != 0 ? "x" : ".";
  DisarmFault();
  return outcomes;
}

TEST(InjectedFaultTest, PlansFailTheirCallsOnceOrFromThenOn) {
  using enum FileCall;
  const std::vector<FileCall> calls = {kOpen, kRead, kWrite, kWrite, kSync, kWrite, kTruncate};
  struct Case {
    const char* plan;
    const char* outcomes;
    int err;
  };
  // A plan that names a kind of call counts that kind alone: with "2,write" the open and the read
  // do not count, so the second write, fourth in the run, fails. With persistent the write after
  // the sync fails too, while the sync itself passes.
  const Case cases[] = {
      {"3", "..x....", ENOSPC},
      {"3,persistent,eio", "..xxxxx", EIO},
      {"2,write", "...x...", ENOSPC},
      {"2,write,persistent", "...x.x.", ENOSPC},
      {"1,truncate", "......x", ENOSPC},
      {"8", ".......", ENOSPC},
      {"0", ".......", ENOSPC},  // counts only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    const std::optional<FaultPlan> plan = ParseFaultPlan(c.plan);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->err, c.err);
    ArmFault(*plan);
    EXPECT_EQ(Outcomes(calls), c.outcomes);
    EXPECT_EQ(FaultFired(), std::string(c.outcomes).find('x') != std::string::npos);
  }
  // Disarmed, nothing fails and nothing is counted.
  const std::uint64_t counted = FaultCallsCounted();
  EXPECT_EQ(Outcomes(calls), ".......");
  EXPECT_EQ(FaultCallsCounted(), counted);
}

TEST(InjectedFaultTest, TextThatIsNoPlanIsRefused) {
  for (const char* text : {"", "x", "-1", "3,", "3,writes", "3,eio,eio", "3,read,write",
                           "3,persistent,persistent", ",3"})
    EXPECT_FALSE(ParseFaultPlan(text)) << text;
}

}  // namespace
}  // namespace mxv
