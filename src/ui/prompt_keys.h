#pragma once
// Keys a one-line prompt takes beyond its own while a screen offers them, such as a list to
// pick the answer from, and the purpose its help window gives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace mxv {

// One offered key: what its help line says and what it does with the text typed so far. The
// action answers the text to put into the prompt as if typed, or none to leave it as it was.
struct PromptKey {
  Key key;
  std::string help_line;
  std::function<std::optional<std::string>(const std::string& typed)> action;
};

// Offers the key to every prompt while it lives; a newer offer of the same key comes first.
class OfferedPromptKey {
 public:
  explicit OfferedPromptKey(PromptKey key);
  ~OfferedPromptKey();
  OfferedPromptKey(const OfferedPromptKey&) = delete;
  OfferedPromptKey& operator=(const OfferedPromptKey&) = delete;
};

// Gives the prompts asked while it lives a purpose line in their help.
class PromptPurpose {
 public:
  explicit PromptPurpose(std::string purpose);
  ~PromptPurpose();
  PromptPurpose(const PromptPurpose&) = delete;
  PromptPurpose& operator=(const PromptPurpose&) = delete;
};

// Runs the action of the key if it is offered: the prompts its action asks in turn see no
// offers. Its answer, or none when the key is not offered.
std::optional<std::string> RunPromptKey(const Key& key, const std::string& typed);

// The help lines of the offered keys, newest offer first, and the purpose ("" when none).
std::vector<std::string> OfferedKeyHelp();
std::string CurrentPromptPurpose();

}  // namespace mxv
