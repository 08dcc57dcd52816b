/*
 * Asks for an account, reads it and runs the entry form on it, until the prompt answers "!". The
 * steps share global buffers: the account must be read and unpacked before the form runs, because
 * the form and the save work from those values.
 */
#include "processing/entry_screen.h"

#include <string>

#include "forms/form_driver.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "platform/screen.h"
#include "processing/entry_helpers.h"
#include "records/account_file.h"
#include "records/record_manager.h"

namespace mxv {

namespace {

// The keys that leave an entry form without saving.
bool IsLeaving(const Key& key) { return key == keys::kEsc || key == keys::kF8 || key == keys::kF4; }

}  // namespace

void RunEntryScreen(const EntryScreen& entry) {
  for (;;) {
    ShowTitleBar(entry.title);
    const std::string answer = AskAccountNumber();
    if (answer == "!") {
      screen().Clear();
      return;
    }
    SetAccountKey(answer);
    AccountCall(kOpGetEqual);
    if (record_status != 0) {
      ShowAccountNotFound();
      continue;
    }
    UnpackAccount();
    chosen_account_no = answer;
    Key key = RunForm(entry.form);
    while (!IsLeaving(key) && !ConfirmZeroTotal()) key = ResumeForm(entry.form);
    // The loop above ends on a leaving key or a confirmed total; only the second may save.
    if (IsLeaving(key)) continue;
    entry.save();
  }
}

}  // namespace mxv
