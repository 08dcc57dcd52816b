#pragma once
// The pending list: F3 at a change screen's account prompt lists the pending charges (or
// payments) with their count and total; Enter opens one on the change screen, and after the
// change or the deletion the list comes back up to date.
#include <string>

#include "processing/change_screen.h"
#include "records/record_reader.h"
#include "ui/list_window.h"

namespace mxv {

// The pending transactions a change screen shows, as list rows in key order (entry order within
// an account). A row's mark is its account number and its place among that account's records.
class PendingSource : public ListSource {
 public:
  explicit PendingSource(char passed_over);
  bool SeekAtOrAfter(const std::string& mark) override;
  bool Next() override;
  std::string Mark() const override;
  std::string Text() const override;

 private:
  // Get Next, keeping count of the place among the account's records.
  bool Step();
  // From the record just read (on when there is one), past those of the passed-over type.
  bool SkipPassedOver(bool on);

  char passed_over_;
  RecordReader reader_;
  int place_ = 0;
};

// The account-number prompt of a change screen, with F3 offered: the list, and the change
// screen on the transactions chosen from it, until Esc closes it and the prompt is as it was.
std::string AskAccountOfferingPending(const ChangeScreen& change);

}  // namespace mxv
