#include "forms/key_table.h"

#include <algorithm>

#include "platform/key_names.h"

namespace mxv {

const std::array<Key, 31>& KeyTable() {
  using namespace keys;
  static const std::array<Key, 31> table = {
      kEsc,         kTab,          kBackspace,       kHome,           kEnd,
      kDel,         kIns,          kShiftTab,        kEnter,          kPgDn,
      kPgUp,        kLeft,         kRight,           kUp,             kDown,
      kCtrlHome,    kCtrlEnd,      kCtrlLeft,        kCtrlRight,      kCtrlPgUp,
      kCtrlPgDn,    FunctionKey(1), FunctionKey(2),  FunctionKey(3),  FunctionKey(4),
      FunctionKey(5), FunctionKey(6), FunctionKey(7), FunctionKey(8), FunctionKey(9),
      FunctionKey(10),
  };
  return table;
}

bool IsControlKey(const Key& k) {
  const auto& table = KeyTable();
  return std::find(table.begin(), table.end(), k) != table.end();
}

}  // namespace mxv
