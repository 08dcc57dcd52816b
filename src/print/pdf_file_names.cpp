/*
 * Builds file name stems by string work alone, without looking at the disk: a caller raises
 * attempt from 1 until NumberedStem gives a name that is free.
 */
#include "print/pdf_file_names.h"

#include <cctype>

namespace mxv {

std::string JobFileStem(std::string_view job_name, std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d-%H%M%S", &local);
  return std::string(job_name) + "-" + when;
}

std::string AccountFileStem(std::string_view account_no) {
  const std::size_t end = account_no.find_last_not_of(' ');
  account_no = end == std::string_view::npos ? std::string_view{} : account_no.substr(0, end + 1);
  std::string stem;
  for (char c : account_no) {
    const auto byte = static_cast<unsigned char>(c);
    // Each byte is judged alone, so "AB/1 " gives "AB_1" and different numbers can share a stem.
    // The range test keeps high bytes out whatever the locale tells isalnum.
    stem += byte < 0x80 && (std::isalnum(byte) || c == '-' || c == '_') ? c : '_';
  }
  return stem.empty() ? "_" : stem;
}

std::string NumberedStem(const std::string& stem, int attempt) {
  return attempt <= 1 ? stem : stem + "-" + std::to_string(attempt);
}

}  // namespace mxv
