#pragma once
// The key texts the program tests for by name.
#include "platform/keyboard.h"

namespace mxv::keys {

inline const Key kEsc = "\x1b";
inline const Key kEnter = "\r";
inline const Key kTab = "\t";
inline const Key kBackspace = "\b";
inline const Key kShiftTab = ExtendedKey(15);
inline const Key kHome = ExtendedKey(71);
inline const Key kEnd = ExtendedKey(79);
inline const Key kUp = ExtendedKey(72);
inline const Key kDown = ExtendedKey(80);
inline const Key kLeft = ExtendedKey(75);
inline const Key kRight = ExtendedKey(77);
inline const Key kPgUp = ExtendedKey(73);
inline const Key kPgDn = ExtendedKey(81);
inline const Key kIns = ExtendedKey(82);
inline const Key kDel = ExtendedKey(83);
inline const Key kCtrlLeft = ExtendedKey(115);
inline const Key kCtrlRight = ExtendedKey(116);
inline const Key kCtrlEnd = ExtendedKey(117);
inline const Key kCtrlPgDn = ExtendedKey(118);
inline const Key kCtrlHome = ExtendedKey(119);
inline const Key kCtrlPgUp = ExtendedKey(132);
// F1-F10 are scan codes 59-68.
inline Key FunctionKey(int n) { return ExtendedKey(58 + n); }
inline const Key kF1 = FunctionKey(1);
inline const Key kF4 = FunctionKey(4);
inline const Key kF6 = FunctionKey(6);
inline const Key kF8 = FunctionKey(8);
inline const Key kF10 = FunctionKey(10);
// A character typed on the terminal that code page 437 does not have.
inline const Key kUnknownCharacter = ExtendedKey(255);
// F11 and F12 are outside the key table; the PC gave them as extended keys 133 and 134.
inline const Key kF11 = ExtendedKey(133);
inline const Key kF12 = ExtendedKey(134);

}  // namespace mxv::keys
