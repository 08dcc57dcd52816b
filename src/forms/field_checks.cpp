/*
 * Judges typed characters and finished fields of the current form. CheckPictureChar tests one
 * character against the picture, ValidateField the whole text; both read form_state, so the field,
 * its text and the cursor position must be set before the call. A refusal shows its message, and
 * ValidateField also records the outcome for later readers. The two date checks touch no shared
 * state and return a message, empty when the date is accepted.
 */
#include "forms/field_checks.h"

#include "forms/field_format.h"
#include "forms/field_picture.h"
#include "forms/form_state.h"
#include "forms/message_row.h"
#include "platform/cp437.h"
#include "ui/number_text.h"

namespace mxv {

namespace {

const std::string kEmptyDate = "  /  /  ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only the 26 unaccented letters count, in either case.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSign(char c) { return c == '+' || c == '-'; }

// The refusal message for c in an input position of picture p, or "" when c is accepted.
std::string Refusal(char p, char c, bool numeric_field) {
  switch (p) {
    case '#':
      return IsDigit(c) || IsSign(c) || c == ' ' ? "" : field_message::kDigitsSignsBlanks;
    case '9':
      // A sign passes only in a numeric field, at whichever position it is typed.
      if (numeric_field) return IsDigit(c) || IsSign(c) ? "" : field_message::kDigitsSigns;
      return IsDigit(c) ? "" : field_message::kDigits;
    case 'A':
      return IsLetter(c) ? "" : field_message::kLetters;
    case 'N':
      return IsLetter(c) || IsDigit(c) ? "" : field_message::kLettersDigits;
    case 'L':
      // Capitals suffice here, as CheckPictureChar raises the letter first.
      return c == 'Y' || c == 'N' || c == 'T' || c == 'F' ? "" : field_message::kLogical;
    case 'Y':
      return c == 'Y' || c == 'N' ? "" : field_message::kYesNo;
    default:  // "X" and "!" take every printable character
      return "";
  }
}

bool IsEmptyValue(const FieldDef& field, const std::string& text) {
  if (field.value_type == 'D') return text == kEmptyDate;
  // Zero counts as empty, so a required numeric field refuses 0.
  if (IsNumericType(field.value_type)) return TextToNumber(text) == 0;
  return TrimRight(text).empty();
}

}  // namespace

std::optional<char> CheckPictureChar(char c) {
  const FieldDef& field = form_state.field;
  // cursor_pos counts from 1 and must lie within the picture.
  const char p = field.picture[form_state.cursor_pos - 1];
  // A literal takes no typing. The cursor never rests on one: every enterable field of the
  // seven forms has an input position (the definitions' tests check it).
  if (!IsInputPictureChar(p)) return std::nullopt;
  if (p == '!' || p == 'L' || p == 'Y')
    c = static_cast<char>(UpperCase437(static_cast<unsigned char>(c)));
  const std::string message = Refusal(p, c, IsNumericType(field.value_type));
  if (!message.empty()) {
    ShowMessage(field.row, form_state.cursor_col, message);
    return std::nullopt;
  }
  return c;
}

bool ValidateField() {
  const FieldDef& field = form_state.field;
  const std::string& text = form_state.field_text;
  std::string message;
  // A blank date skips this check; without "@D", only the required test can then refuse it.
  if (field.value_type == 'D' && text != kEmptyDate)
    message = CheckDate(text, HasFlag(field, "@E"));
  if (HasFlag(field, "@D")) message = CheckCalendarDate(text);
  // Runs only when no date message is pending, so a date fault is shown in preference.
  if (message.empty() && field.required && IsEmptyValue(field, text))
    message = field_message::kRequired;
  if (!message.empty()) ShowMessage(field.row, field.column, message);
  form_state.field_valid = message.empty();
  return form_state.field_valid;
}

std::string CheckCalendarDate(const std::string& text) {
  const std::string date = TrimRight(text);
  const bool long_year = date.size() == 10;
  // The size test comes first so that the indexing here and below stays within the text.
  if ((date.size() != 8 && !long_year) || date[2] != '-' || date[5] != '-')
    return field_message::kBadDateShape;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
    if (!IsDigit(date[i])) return field_message::kBadDateShape;
  if (long_year && !(IsDigit(date[8]) && IsDigit(date[9]))) return field_message::kBadDateShape;
  const std::string month = date.substr(0, 2);
  // Two-digit texts compare in numeric order, as "09" < "12", so no conversion is needed yet.
  if (month < "01" || month > "12") return field_message::kBadMonth;
  int year = std::stoi(date.substr(6));
  // 79 becomes 2079 and 80 becomes 1980; a four-digit year is kept as typed.
  if (!long_year) year += year >= 80 ? 1900 : 2000;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int m = std::stoi(month);
  // For 02-29-24 the year is 2024, a leap year, so the last day is 28 + 1 = 29; in 2023 it stays
  // 28 and the 29th is refused.
  const int last_day = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
  const int day = std::stoi(date.substr(3, 2));
  if (day < 1 || day > last_day) return field_message::kBadDay;
  return "";
}

std::string CheckDate(const std::string& text, bool day_first) {
  // Padded or cut to eight characters, so the fixed positions below exist even for a short text.
  const std::string date = (text + std::string(8, ' ')).substr(0, 8);
  const std::string month = day_first ? date.substr(3, 2) : date.substr(0, 2);
  const std::string day = day_first ? date.substr(0, 2) : date.substr(3, 2);
  const bool two_digits = IsDigit(month[0]) && IsDigit(month[1]);
  if (!two_digits || month < "01" || month > "12") return field_message::kBadMonth;

  std::string last_day = "31";
  if (month == "04" || month == "06" || month == "09" || month == "11") last_day = "30";
  if (month == "02") {
    const int year = 1900 + static_cast<int>(TextToNumber(date.substr(6, 2)));
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    last_day = leap ? "29" : "28";
  }
  // Digits are tested first, because comparing the texts gives numeric order only for two digits.
  if (!IsDigit(day[0]) || !IsDigit(day[1]) || day < "01" || day > last_day)
    return field_message::kBadDay;
  return "";
}

}  // namespace mxv
