/*
 * Lists the pending transactions of one type and opens the chosen one in the change form, from F3
 * at the account prompt. PendingSource walks the file in key order, stepping over the other type,
 * and names each row by a mark of key and place. RunPendingList turns the chosen mark back into
 * the file's current transaction, which ChangeFromCurrent then works on, and shows the list again.
 */
#include "processing/pending_list.h"

#include <cstdio>
#include <optional>

#include "platform/key_names.h"
#include "platform/screen.h"
#include "processing/entry_helpers.h"
#include "records/account_file.h"
#include "records/record_pack.h"
#include "records/record_manager.h"
#include "records/transaction_file.h"
#include "ui/grouped_number.h"
#include "ui/prompt_keys.h"

namespace mxv {

namespace {

// A mark is the key followed by eight digits, the record's place among those with the same key,
// counted from 0.
constexpr int kKeyLength = kKeyWidth, kPlaceDigits = 8;
constexpr int kTypeAt = FieldOf(&TransactionValues::type).offset;

// What a pending record adds to the account it is posted to.
double PostedAmount(const std::string& r) {
  return ReadField(r, &TransactionValues::amount) + ReadField(r, &TransactionValues::tax_amount) +
         ReadField(r, &TransactionValues::other_amount);
}

bool IsCharges(const ChangeScreen& change) { return change.passed_over == 'P'; }

// The list's words, its foot the count and total of what is pending now.
ListWindowText PendingText(const ChangeScreen& change) {
  // Reads the whole file each time the list is about to open, so the foot takes in a change or
  // deletion just made.
  long long count = 0;
  double total = 0;
  RecordReader reader(transaction_file.position_block, kTransactionRecordLength);
  for (bool on = reader.AtOrAfter(""); on; on = reader.Next()) {
    if (reader.record()[kTypeAt] == change.passed_over) continue;
    ++count;
    total += PostedAmount(reader.record());
  }
  const std::string kind = IsCharges(change) ? "CHARGE" : "PAYMENT";
  return {"PENDING " + kind + "S",
          "ACCOUNT NO.  NAME                 DATE     REFERENCE     AMOUNT",
          CountOf(count, kind) + "   TOTAL " +
              GroupedAmount(total),
          "NO PENDING " + kind + "S",
          "The pending " + std::string(IsCharges(change) ? "charges" : "payments") +
              ": ENTER opens one to change or delete."};
}

// Reads the transaction the mark names into the file's own buffers, as the change screen's
// walk would have reached it.
void ReadMarkedTransaction(const std::string& mark) {
  SetTransactionKey(mark.substr(0, kKeyLength));
  TransactionCall(kOpGetEqual);
  // The place counts records of both types, so every record is stepped over here: if an account's
  // payment comes first and its charge second, the charge has place 1 and takes one get-next. A
  // failed read ends the walk.
  for (int place = std::stoi(mark.substr(kKeyLength)); place > 0 && record_status == 0; --place)
    TransactionCall(kOpGetNext);
}

std::optional<std::string> RunPendingList(const ChangeScreen& change) {
  Screen& s = screen();
  // A copy of the screen as the prompt left it, put back before each list and at the end, since
  // the change form draws over it.
  const Screen prompt = s;
  std::string start;
  for (;;) {
    s = prompt;
    PendingSource source(change.passed_over);
    const std::optional<std::string> mark = RunListWindow(source, PendingText(change), start);
    if (!mark) break;
    ReadMarkedTransaction(*mark);
    ChangeFromCurrent(change, mark->substr(0, kKeyLength));
    // The list opens again at the row just handled, or near it if that transaction was deleted.
    start = *mark;
  }
  s = prompt;
  // No account number is chosen here, so the answer is none however the list was left.
  return std::nullopt;
}

}  // namespace

PendingSource::PendingSource(char passed_over)
    : passed_over_(passed_over), reader_(transaction_file.position_block, kTransactionRecordLength) {}

bool PendingSource::SeekAtOrAfter(const std::string& mark) {
  const std::string key = mark.substr(0, kKeyLength);
  // A mark no longer than the key, such as the empty one of the first opening, has no place and
  // means the first record.
  const int wanted = mark.size() > static_cast<std::size_t>(kKeyLength) ? std::stoi(mark.substr(kKeyLength)) : 0;
  bool on = reader_.AtOrAfter(key);
  place_ = 0;
  const std::string first_key = reader_.key();
  while (on && place_ < wanted && reader_.key() == first_key) on = Step();
  // The record at the wanted place may be of the passed-over type, so the walk goes on to one that
  // is shown.
  return SkipPassedOver(on);
}

bool PendingSource::Next() { return SkipPassedOver(Step()); }

bool PendingSource::Step() {
  // The key is copied before the reader moves; a different key after the move, or the end of the
  // file, starts the place at 0 again.
  const std::string key = reader_.key();
  const bool on = reader_.Next();
  place_ = on && reader_.key() == key ? place_ + 1 : 0;
  return on;
}

bool PendingSource::SkipPassedOver(bool on) {
  while (on && reader_.record()[kTypeAt] == passed_over_) on = Step();
  return on;
}

std::string PendingSource::Mark() const {
  char place[16];
  // Leading zeros keep the place at a fixed width, so place 10 sorts after place 9 as text too.
  std::snprintf(place, sizeof place, "%0*d", kPlaceDigits, place_);
  return reader_.key() + place;
}

std::string PendingSource::Text() const {
  const std::string& r = reader_.record();
  const std::string shown = GroupedAmount(PostedAmount(r));
  const int name_width = WidthBesideFigure(20, shown, 11);
  char text[96];
  std::snprintf(text, sizeof text, "%-12.12s %-*.*s %-8.8s %-8.8s %11s",
                ReadField(r, &TransactionValues::account_no).c_str(), name_width, name_width,
                ReadField(r, &TransactionValues::name).c_str(),
                ReadField(r, &TransactionValues::date).c_str(),
                ReadField(r, &TransactionValues::reference).c_str(), shown.c_str());
  return text;
}

std::string AskAccountOfferingPending(const ChangeScreen& change) {
  // This must live until AskAccountNumber returns, as F3 is offered only while it does; the action
  // holds change by reference, which outlasts it.
  const OfferedPromptKey pending({keys::FunctionKey(3),
                                  std::string("F3         list the pending ") +
                                      (IsCharges(change) ? "charges" : "payments"),
                                  [&](const std::string&) { return RunPendingList(change); }});
  return AskAccountNumber();
}

}  // namespace mxv
