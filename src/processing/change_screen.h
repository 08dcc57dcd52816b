#pragma once
// The loop that charge changes and payment changes share.

#include <string>

namespace mxv {

// One change screen: its title, the type of transaction it passes over, its form, what a save
// takes from the form, the entry screen that follows a save and the report flag a save makes stale.
struct ChangeScreen {
  const char* title;
  char passed_over;  // the other type, 'P' or 'C'; every other type is shown
  int form;
  void (*take_fields)();        // the form's values into transaction_file.unpacked
  void (*after_save)();         // the screen that comes next
  std::string* report_printed;  // a member of status_flags
};

// Title, account-number prompt, the account's first pending transaction not of the passed-over
// type (walking on into the following accounts), the form; F6 the next one, F4 delete, Esc or F8
// nothing, any other ending key saves (the transaction as stored, with the fields the form takes)
// and goes on to the entry screen. The not-found box when the walk finds none. A save marks the
// report not printed; a deletion leaves the flag as it is. Returns on Esc at the prompt (or when
// the entry screen after a save returns).
void RunChangeScreen(const ChangeScreen& change);

}  // namespace mxv
