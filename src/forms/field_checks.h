#pragma once
// What each picture position accepts, and the checks made when a field is left.
#include <optional>
#include <string>

namespace mxv {

// The texts shown on row 25 for refused characters and failed field checks, exactly.
namespace field_message {
inline const std::string kDigitsSignsBlanks =
    " Only digits, signs and blanks allowed. Please re-enter. ";
inline const std::string kDigitsSigns = " Only digits and signs allowed. Please re-enter. ";
inline const std::string kDigits = " Only digits are allowed. Please re-enter. ";
inline const std::string kLetters =
    " Only the letters  A through Z  can be entered here. Please re-enter. ";
inline const std::string kLettersDigits =
    " Only letters and the digits 0-9 can be entered. Please re-enter. ";
inline const std::string kLogical = " Only Y,N,T or F can be entered here. Please re-enter. ";
inline const std::string kYesNo = " Only Y or N can be entered here. Please re-enter. ";
inline const std::string kRequired = " Input of value to this field is required ";
inline const std::string kBadMonth = "Invalid MONTH in date entered. Please re-enter.";
inline const std::string kBadDay = "Invalid DAY in date entered.  Please re-enter.";
inline const std::string kBadDateShape = "Enter the date as MM-DD-YY. Please re-enter.";
inline const std::string kSignFirst = " A sign can only be typed first. Please re-enter. ";
}  // namespace field_message

// Checks c against the current field's picture character at cursor_pos: the character to
// store (upper-cased for "!", "L", "Y"), or nothing after showing the refusal on row 25.
std::optional<char> CheckPictureChar(char c);

// The checks made when a field is left (a valid date, a calendar date for "@D", a required value); a failure shows its
// message at the field. Sets and returns form_state.field_valid.
bool ValidateField();

// The message for a calendar date typed as MM-DD-YY (or MM-DD-YYYY where it fits), or "" when
// it is a real date; two-digit years 80-99 are 19xx, the others 20xx.
std::string CheckCalendarDate(const std::string& text);

// The message for a date text mm/dd/yy (dd/mm/yy when day_first), or "" when it is valid.
std::string CheckDate(const std::string& text, bool day_first);

}  // namespace mxv
