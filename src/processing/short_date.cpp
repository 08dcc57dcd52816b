/*
 * Shortens a date by position alone, without checking its form.
 */
#include "processing/short_date.h"

namespace mxv {

std::string ShortDate(const std::string& long_date) {
  // A shorter text would make the two parts overlap.
  if (long_date.size() < 8) return long_date;
  return long_date.substr(0, 6) + long_date.substr(long_date.size() - 2);
}

}  // namespace mxv
