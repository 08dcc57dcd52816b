#pragma once
// The loop that charge changes and payment changes share.

#include <string>

#include "shell/settings_files.h"

namespace mxv {

// One change screen: its title, the type of transaction it passes over, its form, what a save
// takes from the form, the entry screen that follows a save and the report flag a save makes stale.
struct ChangeScreen {
  const char* title;
  char passed_over;  // the other type, 'P' or 'C'; every other type is shown
  int form;
  int account_row;           // where the form shows the account number (column 29)
  const char* no_pending;    // the message for an account with none of the screen's type
  void (*take_fields)();        // the form's values into transaction_file.unpacked
  void (*after_save)();         // the screen that comes next
  std::string StatusFlags::*report_printed;
};

// Title, account-number prompt, the account's first pending transaction not of the passed-over
// type, the form; F6 the next one (walking on into the following accounts, the account box
// naming the account asked for), F4 delete, Esc or F8 nothing, any other ending key saves (the
// transaction as stored, with the fields the form takes; a total of 0.00 only after a question)
// and goes on to the entry screen. An account with none of the screen's type gets no_pending on
// row 25 and the prompt again; one that does not exist, or F6 past the last, the not-found box.
// The report is marked not printed before a save; a deletion leaves the flag as it is. Returns
// on Esc at the prompt (or when the entry screen after a save returns).
void RunChangeScreen(const ChangeScreen& change);

// What became of the transactions a change screen showed.
enum class ChangeOutcome { kLeft, kDeleted, kSaved };

// From the transaction just read, one of the screen's type: the form on it and on those F6 walks
// on to (the account box naming asked, the account number asked for, once the walk has left
// it), the not-found box when the walk finds none, then the deletion or the save (the report
// marked not printed) that the form's ending key asks for. One that another program's batch
// holds off is told so, nothing written, and the form comes back as it was left.
ChangeOutcome ChangeFromCurrent(const ChangeScreen& change, const std::string& asked);

}  // namespace mxv
