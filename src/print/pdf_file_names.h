#pragma once
// The names the PDF destination gives its files.
#include <ctime>
#include <string>
#include <string_view>

namespace mxv {

// A job's name without extension: the report's name and the moment, as
// "statements-2026-12-15-100312" (local time).
std::string JobFileStem(std::string_view job_name, std::time_t moment);

// An account number as a file name (without extension): letters, digits, "-" and "_" kept,
// trailing blanks dropped, anything else (blanks, "/", ".", accented letters) made "_".
std::string AccountFileStem(std::string_view account_no);

// stem for the first try, then stem-2, stem-3, ...
std::string NumberedStem(const std::string& stem, int attempt);

}  // namespace mxv
