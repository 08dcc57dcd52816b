#pragma once
// Choosing the next field of the form loop from the key that left the last one.

namespace mxv {

// Moves current_field (or asks the form to end) as last_key says; past the last field the
// form ends on it, before the first it wraps to the last.
void NavigateByKey();

// The nearest enterable field on the nearest row above / below, preferring the one nearest
// to the column where the cursor left the field; nothing when there is none.
void MoveUp();
void MoveDown();

// The enterable field just before / after the current one in reading order; nothing at the
// first / last.
void MovePrevious();
void MoveNext();

}  // namespace mxv
