#pragma once
// The one-line keyboard prompt.
#include <string>

namespace mxv {

// Input kinds: 0 free text, 1 digits "." "-", 2 digits only, 3 upper case.
enum InputKind : int { kInputFree = 0, kInputNumber = 1, kInputDigits = 2, kInputUpper = 3 };

// Reads up to max_length characters at (row, col) over the default shown in 0 on 7; Enter on an
// empty buffer gives default_text, Esc gives "!". A key into a full field beeps (1300 Hz). It
// ends with the cursor hidden just after what was typed and the colours 15 on 0.
std::string InputField(const std::string& default_text, int row, int col, int max_length, int kind);

}  // namespace mxv
