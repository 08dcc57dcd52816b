/*
 * Decides which guarded file call fails. ArmFault stores a plan and restarts the count; while
 * armed, InjectedFault hands each call to Next, which answers with an errno or 0. The plan, count
 * and flags are globals shared by all callers, and ParseFaultPlan only builds a plan from text
 * without arming it.
 */
#include "platform/injected_fault.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>
#include <vector>

namespace mxv {

namespace injected_fault_detail {

bool armed = false;

namespace {
FaultPlan plan;
std::uint64_t counted = 0;
bool fired = false;
}  // namespace

int Next(FileCall call) {
  if (plan.only && *plan.only != call) return 0;
  ++counted;
  // With nth 3, counted calls 1 and 2 pass and call 3 fails; call 4 and later fail only when the
  // plan is persistent.
  if (plan.nth == 0 || counted < plan.nth || (counted > plan.nth && !plan.persistent)) return 0;
  fired = true;
  return plan.err;
}

}  // namespace injected_fault_detail

namespace detail = injected_fault_detail;

void ArmFault(const FaultPlan& plan) {
  detail::plan = plan;
  detail::counted = 0;
  detail::fired = false;
  detail::armed = true;
}

// The count and the fired flag stay readable until the next ArmFault.
void DisarmFault() { detail::armed = false; }

std::uint64_t FaultCallsCounted() { return detail::counted; }
bool FaultFired() { return detail::fired; }

std::optional<FaultPlan> ParseFaultPlan(const std::string& text) {
  static const std::pair<const char*, FileCall> kCalls[] = {
      {"open", FileCall::kOpen},         {"read", FileCall::kRead},
      {"write", FileCall::kWrite},       {"sync", FileCall::kSync},
      {"truncate", FileCall::kTruncate}, {"rename", FileCall::kRename}};
  std::vector<std::string> words{""};
  for (char c : text) {
    if (c == ',')
      words.emplace_back();
    else
      words.back().push_back(c);
  }
  const std::string& number = words.front();
  // Nineteen digits at most stay below 2^64, so stoull cannot overflow.
  if (number.empty() || number.size() > 19 ||
      number.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  FaultPlan plan;
  plan.nth = std::stoull(number);
  plan.err = ENOSPC;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A second "persistent" or "eio" falls through to the kind lookup, which finds no match and
    // rejects the text.
    if (word == "persistent" && !plan.persistent) {
      plan.persistent = true;
    } else if (word == "eio" && plan.err != EIO) {
      plan.err = EIO;
    } else {
      const auto* found = std::find_if(std::begin(kCalls), std::end(kCalls),
                                       [&](const auto& call) { return word == call.first; });
      if (found == std::end(kCalls) || plan.only) return std::nullopt;
      plan.only = found->second;
    }
  }
  return plan;
}

}  // namespace mxv
