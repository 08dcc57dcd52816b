#include "ui/prompt_keys.h"

#include <algorithm>
#include <utility>

namespace mxv {

namespace {

// What the prompts are offered now; an action runs with both set aside.
struct Offers {
  std::vector<PromptKey> keys;  // oldest first
  std::vector<std::string> purposes;
};

Offers& offers() {
  static Offers o;
  return o;
}

}  // namespace

OfferedPromptKey::OfferedPromptKey(PromptKey key) { offers().keys.push_back(std::move(key)); }

OfferedPromptKey::~OfferedPromptKey() { offers().keys.pop_back(); }

PromptPurpose::PromptPurpose(std::string purpose) {
  offers().purposes.push_back(std::move(purpose));
}

PromptPurpose::~PromptPurpose() { offers().purposes.pop_back(); }

std::optional<std::string> RunPromptKey(const Key& key, const std::string& typed) {
  const auto& keys = offers().keys;
  const auto found =
      std::find_if(keys.rbegin(), keys.rend(), [&](const PromptKey& k) { return k.key == key; });
  if (found == keys.rend()) return std::nullopt;
  const auto action = found->action;
  // The action's own prompts (a delete question, a form) answer none of these keys.
  Offers set_aside = std::exchange(offers(), Offers{});
  struct PutBack {
    Offers& kept;
    ~PutBack() { offers() = std::move(kept); }
  } put_back{set_aside};
  return action(typed);
}

std::vector<std::string> OfferedKeyHelp() {
  std::vector<std::string> lines;
  for (auto k = offers().keys.rbegin(); k != offers().keys.rend(); ++k)
    if (std::find(lines.begin(), lines.end(), k->help_line) == lines.end())
      lines.push_back(k->help_line);
  return lines;
}

std::string CurrentPromptPurpose() {
  return offers().purposes.empty() ? std::string() : offers().purposes.back();
}

}  // namespace mxv
