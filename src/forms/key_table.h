#pragma once
// The control keys: the keys that move, edit or leave a field rather than being typed into it.
#include <array>

#include "platform/keyboard.h"

namespace mxv {

// The 31 control keys in table order: Esc, Tab, Backspace, Home, End, Del, Ins, Shift-Tab,
// Enter, PgDn, PgUp, Left, Right, Up, Down, Ctrl-Home, Ctrl-End, Ctrl-Left, Ctrl-Right,
// Ctrl-PgUp, Ctrl-PgDn, F1-F10.
const std::array<Key, 31>& KeyTable();

// True when k is one of the KeyTable's keys.
bool IsControlKey(const Key& k);

}  // namespace mxv
