#pragma once
// The customer pick list: F2 at an account-number prompt lists the customers (number, name,
// balance) in account order, narrowed by what is typed, and puts the chosen number in.
#include <optional>
#include <string>

#include "records/record_reader.h"
#include "ui/list_window.h"
#include "ui/prompt_keys.h"

namespace mxv {

// The account file's customers as list rows, read through the record manager in key order.
// The filter keeps those whose number or name holds its text, capitals or not (code page 437
// letters too).
class CustomerSource : public ListSource {
 public:
  CustomerSource();
  bool SeekAtOrAfter(const std::string& mark) override;
  bool Next() override;
  std::string Mark() const override;
  std::string Text() const override;
  bool Filters() const override { return true; }
  void SetFilter(const std::string& filter) override;

 private:
  // From the record just read (on when there is one), on to the first the filter keeps.
  bool SkipToMatch(bool on);
  bool Matches();
  RecordReader reader_;
  std::string filter_;  // folded
  std::string folded_;  // scratch
};

// Runs the pick list with the highlight on the account nearest typed: the chosen account
// number (trailing blanks dropped), or none on Esc.
std::optional<std::string> PickCustomer(const std::string& typed);

// F2 offered to the prompts asked while it lives, with its help line.
class OfferCustomerList {
 public:
  OfferCustomerList();

 private:
  OfferedPromptKey key_;
};

}  // namespace mxv
