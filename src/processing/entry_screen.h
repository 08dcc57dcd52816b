#pragma once
// The loop that charge entry and payment entry share.

namespace mxv {

// One entry screen: its title, its form and what saving the form does.
struct EntryScreen {
  const char* title;
  int form;
  void (*save)();  // writes the transaction from the form's values
};

// Title, account-number prompt, the account looked up (the not-found box when there is
// none), the form, then the save unless the form was left with Esc, F8 or F4 (a total of 0.00
// only after a question, "N" going back to the form); over again until Esc at the prompt. While the form runs the account is in account_file.unpacked.
void RunEntryScreen(const EntryScreen& entry);

}  // namespace mxv
