#pragma once
// Runs part of a test in a forked child, as a separate program run that can fail or be killed
// without taking the test with it. The record manager must be stopped before the fork.
#include <functional>
#include <string>

namespace mxv::test {

enum class AfterReport {
  kExit,       // the child ends after sending its report
  kAwaitKill,  // the child waits after its report and is killed with SIGKILL
};

// Forks; the child runs body (an exception becomes the report "exception: <what>") and sends
// the text it returns. Returns that report once the child has ended.
std::string RunInChild(const std::function<std::string()>& body, AfterReport after);

// Forks; the child runs body until it is killed with SIGKILL after delay_ms milliseconds.
void KillWhileRunning(const std::function<void()>& body, int delay_ms);

}  // namespace mxv::test
