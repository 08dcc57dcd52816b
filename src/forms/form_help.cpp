#include "forms/form_help.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "forms/form_state.h"

namespace mxv {

namespace {

// What each value a form field holds is for.
const std::map<std::string, std::string>& Purposes() {
  static const std::map<std::string, std::string> purposes = {
      {"company", "The company's name: on the main menu and atop every report."},
      {"heading", "A heading line printed on the statements (address, phone...)."},
      {"account_no", "The customer's account number (set when the account is made)."},
      {"name", "The customer's name, as lists, reports and statements show it."},
      {"address", "A line of the customer's address, printed on statements and labels."},
      {"phone", "The customer's telephone number."},
      {"tax_code", "The sales-tax code (two digits) the tax summary groups sales by."},
      {"label_flag", "Y prints a mailing label for this customer; N leaves it out."},
      {"interest_flag", "Y lets the interest run charge this customer; N never does."},
      {"comments", "A note of your own about the customer."},
      {"balance_30", "What the customer owes from last period (30 days)."},
      {"balance_60", "What the customer owes from two periods ago (60 days)."},
      {"balance_90", "What the customer owes from three periods ago and older (90 days)."},
      {"amount", "The amount of the sale or of the payment."},
      {"tax_amount", "The sales tax on the sale."},
      {"other_amount", "Any other amount charged with the sale (freight, fees)."},
      {"date", "The date of the charge or payment, MM-DD-YY."},
      {"reference", "Your reference: invoice or cheque number."},
      {"description", "What the charge or payment was for, as the statement shows it."},
  };
  return purposes;
}

// The value of each field of each form, fields 1 on; "" for a field only shown.
const std::vector<std::string>& FieldValues(int form) {
  static const std::vector<std::string> account = {
      "account_no", "name",       "address",    "address",    "address",
      "phone",      "tax_code",   "label_flag", "interest_flag", "comments",
      "balance_30", "balance_60", "balance_90", ""};
  static const std::array<std::vector<std::string>, 7> forms = {{
      {"company", "heading", "heading", "heading", "heading", "heading", "heading"},
      account,
      account,
      {"", "", "", "", "", "", "", "", "amount", "tax_amount", "other_amount", "tax_code", "date",
       "reference", "description", ""},
      {"", "", "amount", "tax_amount", "other_amount", "tax_code", "date", "reference",
       "description", ""},
      {"", "", "", "", "", "", "", "", "date", "reference", "description", "amount"},
      {"", "", "date", "reference", "description", ""},
  }};
  return forms.at(static_cast<std::size_t>(form - 1));
}

bool IsChangeForm(int form) { return form == 3 || form == 5 || form == 7; }

}  // namespace

HelpText FormHelp(int form, int field) {
  HelpText help{"HELP", {}};
  const std::vector<std::string>& values = FieldValues(form);
  if (field >= 1 && field <= static_cast<int>(values.size()) && !values[field - 1].empty())
    help.lines.insert(help.lines.end(), {Purposes().at(values[field - 1]), ""});
  help.lines.insert(help.lines.end(),
                    {"ENTER, TAB      next field        SHIFT-TAB  previous field",
                     "UP, DOWN        field above or below",
                     "LEFT, RIGHT     move in the field  HOME, END  its start or end",
                     "INS             insert or type over   DEL  rub out under the cursor",
                     "CTRL-HOME/END   first or last field",
                     "F10             save                ESC, F8  leave without saving"});
  if (IsChangeForm(form))
    help.lines.push_back(form == 3 ? "F4              delete this account"
                                   : "F4              delete this record   F6  the next record");
  return help;
}

Key ReadFormKey() {
  return ReadKeyOfferingHelp(
      [] { return FormHelp(form_state.current_form, form_state.current_field); });
}

}  // namespace mxv
