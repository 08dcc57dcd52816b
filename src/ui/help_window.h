#pragma once
// The help window F1 shows over any screen: the keys that work there and what the field is for.
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace mxv {

// What a help window says: a title for its border and short lines (at most 18, 70 wide).
struct HelpText {
  std::string title;
  std::vector<std::string> lines;
};

// Shows the help in a window until any key, which it takes; then the screen (cells, cursor,
// colours) is exactly as it was.
void ShowHelp(const HelpText& help);

// Reads a key; F1 shows the help that help() gives instead of being passed on, and reads again.
Key ReadKeyOfferingHelp(const std::function<HelpText()>& help);

}  // namespace mxv
