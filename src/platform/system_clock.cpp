/*
 * Reads the system time, converts it to local time and formats the date.
 */
#include "platform/system_clock.h"

#include <cstdio>

namespace mxv {

std::string DateText(const std::tm& date) {
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900: 2, 5 and 99 give 03-05-1999.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
  return text;
}

std::string SystemClock::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateText(local);
}

}  // namespace mxv
