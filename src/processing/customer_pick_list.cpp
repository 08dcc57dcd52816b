/*
 * Lets the operator find a customer in a list window and hands the account number back to the
 * prompt. RunListWindow drives the source: seeking and stepping both move the one reader and then
 * go through SkipToMatch, so the mark and the row text are taken from a record the filter keeps.
 * The filter is folded once when set, each record's fields as they are tested.
 */
#include "processing/customer_pick_list.h"

#include <cstdio>
#include <string_view>

#include "platform/cp437.h"
#include "platform/key_names.h"
#include "records/account_file.h"
#include "records/record_pack.h"
#include "ui/grouped_number.h"

namespace mxv {

namespace {

constexpr const FieldLayout& kNumberField = FieldOf(&AccountValues::account_no);
constexpr const FieldLayout& kNameField = FieldOf(&AccountValues::name);

// One letter as the filter compares it: capitals, and æ with Æ, which UpperCase437 leaves.
unsigned char Folded(unsigned char c) { return c == 145 ? 146 : UpperCase437(c); }

void AppendFolded(std::string& out, std::string_view text) {
  for (const char c : text) out += static_cast<char>(Folded(static_cast<unsigned char>(c)));
}

std::string TrimRight(std::string text) {
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

CustomerSource::CustomerSource()
    : reader_(account_file.position_block, kAccountRecordLength) {}

bool CustomerSource::SeekAtOrAfter(const std::string& mark) {
  return SkipToMatch(reader_.AtOrAfter(mark));
}

bool CustomerSource::Next() { return SkipToMatch(reader_.Next()); }

std::string CustomerSource::Mark() const { return reader_.key(); }

std::string CustomerSource::Text() const {
  const std::string& r = reader_.record();
  // The balance is the sum of the current period's charges and the three older ones; it is worked
  // out for each row.
  const double balance = ReadField(r, &AccountValues::period_charges) +
                         ReadField(r, &AccountValues::balance_30) +
                         ReadField(r, &AccountValues::balance_60) +
                         ReadField(r, &AccountValues::balance_90);
  const std::string shown = GroupedAmount(balance);
  const int name_width = WidthBesideFigure(35, shown, 12);
  char text[96];
  // The name's width is also its precision, so a long name is cut and cannot push the figure out
  // of its column.
  std::snprintf(text, sizeof text, "%-12.12s  %-*.*s  %12s",
                ReadField(r, &AccountValues::account_no).c_str(), name_width, name_width,
                ReadField(r, &AccountValues::name).c_str(), shown.c_str());
  return text;
}

void CustomerSource::SetFilter(const std::string& filter) {
  filter_.clear();
  AppendFolded(filter_, filter);
}

// Looks for the filter anywhere in the two fields as they lie in the packed record, padding
// included; an empty filter keeps every record.
bool CustomerSource::Matches() {
  if (filter_.empty()) return true;
  const std::string_view r = reader_.record();
  folded_.clear();
  AppendFolded(folded_, r.substr(kNumberField.offset, kNumberField.width));
  folded_ += '\n';  // no filter runs across from the number into the name
  AppendFolded(folded_, r.substr(kNameField.offset, kNameField.width));
  return folded_.find(filter_) != std::string::npos;
}

// With on false no record is looked at; a filter that nothing further on matches reads to the end
// of the file and answers false.
bool CustomerSource::SkipToMatch(bool on) {
  while (on && !Matches()) on = reader_.Next();
  return on;
}

std::optional<std::string> PickCustomer(const std::string& typed) {
  CustomerSource source;
  const std::optional<std::string> mark = RunListWindow(
      source,
      {"CUSTOMERS", "ACCOUNT NO.   NAME                                      BALANCE", "",
       "NO CUSTOMER FOUND", "Type part of a name or number to find a customer."},
      typed);
  if (!mark) return std::nullopt;
  // The mark is the reader's key, so its trailing blanks go before it is put in the prompt.
  return TrimRight(*mark);
}

OfferCustomerList::OfferCustomerList()
    : key_({keys::FunctionKey(2), "F2         list the customers to pick one", PickCustomer}) {}

}  // namespace mxv
