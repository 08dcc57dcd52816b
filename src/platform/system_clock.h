#pragma once
// The clock of the machine the program runs on.
#include <ctime>
#include <string>

#include "platform/clock.h"

namespace mxv {

// A calendar date as MM-DD-YYYY.
std::string DateText(const std::tm& date);

// Today in local time.
class SystemClock : public Clock {
 public:
  std::string Today() override;
};

}  // namespace mxv
