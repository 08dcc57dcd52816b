#pragma once
// The vertical pop-up menu in the top window.
#include <array>
#include <initializer_list>
#include <string>

namespace mxv {

struct MenuParameters {
  std::array<std::string, 11> menu_items{};  // entries 1-10 used
  int item_count = 0;
  int default_item = 1;
  int choice = 0;  // in: item to highlight first (0 = default_item); out: the chosen item
  int bar_attr = 112;
  int hot_attr = 0;
  int bar_style = 1;
  bool hot_keys = true;
};

extern MenuParameters menu_parameters;

// Runs the menu described by menu_parameters in the top window; the result is in choice.
void MenuSelect();

// Fills menu_parameters with the program's usual settings (default 1, choice 0, bar 0 on 7,
// style 1, hot keys on) for these items, hot letters in hot_attr.
void SetMenuItems(std::initializer_list<std::string> items, int hot_attr);

// Upper-cases a code page 437 character: a-z and the accented letters with capitals.
unsigned char UpperCase437(unsigned char c);

}  // namespace mxv
