#pragma once
// The system date.
#include <string>

namespace mxv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today as MM-DD-YYYY.
  virtual std::string Today() = 0;
};

}  // namespace mxv
