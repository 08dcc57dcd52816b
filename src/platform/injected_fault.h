#pragma once
// Failures put into file access on purpose, for tests: the Nth call of a kind (or of any kind)
// fails once or from then on, as a full disk or an I/O error. Nothing is armed in a normal run,
// and then each guarded call costs one test of a flag.
#include <cstdint>
#include <optional>
#include <string>

namespace mxv {

// The file calls a fault can strike.
enum class FileCall { kOpen, kRead, kWrite, kSync, kTruncate, kRename };

struct FaultPlan {
  std::uint64_t nth = 0;          // the call that fails first, counted from 1 since arming
  std::optional<FileCall> only;   // count calls of this kind only; every kind when empty
  bool persistent = false;        // every counted call after the nth fails too
  int err = 0;                    // the errno the failed call leaves (ENOSPC, EIO)
};

namespace injected_fault_detail {
extern bool armed;
int Next(FileCall call);
}  // namespace injected_fault_detail

// Starts counting guarded calls under plan, from 0; a plan with nth 0 only counts.
void ArmFault(const FaultPlan& plan);
// Stops failing and counting.
void DisarmFault();
// The guarded calls counted since arming, and whether the fault has struck.
std::uint64_t FaultCallsCounted();
bool FaultFired();

// The errno with which this call must fail, or 0 to let it go ahead. Put before each guarded call.
inline int InjectedFault(FileCall call) {
  return injected_fault_detail::armed ? injected_fault_detail::Next(call) : 0;
}

// A plan written as N[,KIND][,persistent][,eio]: KIND is open, read, write, sync, truncate or
// rename; the error is a full disk unless eio is given. nullopt when the text is not one.
std::optional<FaultPlan> ParseFaultPlan(const std::string& text);

}  // namespace mxv
