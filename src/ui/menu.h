#pragma once
// The vertical pop-up menu in the top window.
#include <array>
#include <initializer_list>
#include <string>

#include "ui/text_attr.h"

namespace mxv {

// Shared by the caller and MenuSelect; the defaults are the program's usual settings.
struct MenuParameters {
  std::array<std::string, 11> menu_items{};  // entries 1-10 used
  int item_count = 0;
  int default_item = 1;
  int choice = 0;  // in: item to highlight first (0 = default_item); out: the chosen item
  int bar_attr = TextAttr(0, 7);  // the highlight
  int hot_attr = 0;               // each item's first character
  int bar_style = 1;  // 0 none, 1 whole interior width, 2 item text and a cell either side, 3 pointer
  bool hot_keys = true;  // an item's first character chooses it
};

extern MenuParameters menu_parameters;

// Runs the menu described by menu_parameters (1 to 10 items) in the top window; the result is in
// choice. Esc gives the last item; arrows move the highlight round; hot keys choose at once.
void MenuSelect();

// Fills menu_parameters with the program's usual settings (default 1, choice 0, bar 0 on 7,
// style 1, hot keys on) for these items, hot letters in hot_attr.
void SetMenuItems(std::initializer_list<std::string> items, int hot_attr);

}  // namespace mxv
