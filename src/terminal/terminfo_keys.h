#pragma once
// The key sequences the terminal's terminfo entry names, for the key decoder.
#include "platform/key_decoder.h"

namespace mxv {

// The sequences of the current terminfo entry (set up by setupterm or newterm) for the keys of
// the key table: F1-F12, the cursor keys, Home, End, Ins, Del, PgUp, PgDn, Shift-Tab and the
// Ctrl forms of Left, Right, Home, End, PgUp and PgDn. Keys the entry lacks are left out.
KeySequences TerminfoKeySequences();

}  // namespace mxv
