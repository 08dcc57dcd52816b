// What typing stores, through the real charge and account screens: every case ends with what the
// form showed and what `mxvfile dump` found stored, or with the refusal it showed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "entry_scenario.h"

namespace mxv::test {
namespace {

const std::string kSignFirst = " A sign can only be typed first. Please re-enter. ";
const std::string kBadDay = "Invalid DAY in date entered.  Please re-enter.";
const std::string kBadMonth = "Invalid MONTH in date entered. Please re-enter.";
const std::string kBadDateShape = "Enter the date as MM-DD-YY. Please re-enter.";
const std::string kYesNo = " Only Y or N can be entered here. Please re-enter. ";

// From the charge-entry form's amount field to its date, reference and description.
const std::string kToDate = "{Enter}{Enter}{Enter}{Enter}";
const std::string kToReference = kToDate + "{Enter}";
const std::string kToDescription = kToReference + "{Enter}";

struct Shown {
  Shown(int at_row, int at_col, std::string shown_text)
      : row(at_row), col(at_col), text(std::move(shown_text)) {}
  int row, col;
  std::string text;
};

struct TypingCase {
  const char* what;
  std::string keys;  // from A100's charge-entry form, ending it (saved or abandoned)
  Shown shown;       // cells some screen of the run showed
  // The last pending record's fields; none stored when both are empty.
  std::map<std::string, std::string> texts;
  std::map<std::string, double> amounts;
  std::string message = "";  // a refusal seen on row 25
};

class EntryTypingScenario : public EntryScenario,
                            public testing::WithParamInterface<TypingCase> {};

TEST_P(EntryTypingScenario, StoresWhatWasMeantOrRefusesItVisibly) {
  const TypingCase& c = GetParam();
  RunResult run = RunProgram(folder_, kEntryTwoAccounts + "11A100{Enter}" + c.keys + "{Esc}6{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  bool seen = false;
  for (const std::string& screen : run.screens)
    seen = seen || Cells(screen, c.shown.row, c.shown.col, static_cast<int>(c.shown.text.size())) ==
                       c.shown.text;
  EXPECT_TRUE(seen) << "never shown: " << c.shown.text;
  if (!c.message.empty()) {
    EXPECT_TRUE(AnyScreenContains(run, c.message)) << "no message: " << c.message;
  }

  const std::vector<DumpRow> pending = DumpRows(folder_, "MXVARTRN.DAT");
  if (c.texts.empty() && c.amounts.empty()) {
    EXPECT_TRUE(pending.empty());
    return;
  }
  ASSERT_FALSE(pending.empty());
  ExpectFields(pending.back(), c.texts);
  ExpectAmounts(pending.back(), c.amounts);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, EntryTypingScenario,
    testing::Values(
        // A character typed first replaces the text shown; a cursor key first edits in place.
        TypingCase{"reference over the one carried over",
                   "5" + kToReference + "INV1004{F10}A100{Enter}7" + kToReference + "CM17{F10}",
                   {21, 13, "CM17    "},
                   {{"reference", "CM17"}},
                   {{"amount", 7}}},
        TypingCase{"description over the default",
                   "5" + kToDescription + "Ace Co{F10}",
                   {21, 24, "Ace Co   "},
                   {{"description", "Ace Co"}},
                   {}},
        TypingCase{"End first, then typing adds on",
                   "5{CtrlEnd}{End} 2{F10}",
                   {21, 24, "Purchases 2"},
                   {{"description", "Purchases 2"}},
                   {}},
        // A full field takes no more.
        TypingCase{"9 characters into an 8-wide reference",
                   "5" + kToReference + "CHK 10442{F10}",
                   {21, 13, "CHK 1044"},
                   {{"reference", "CHK 1044"}},
                   {}},
        TypingCase{"8 integer digits into 7", "12345678{Enter}{F10}", {16, 10, "1234567.00"}, {},
                   {{"amount", 1234567}}},
        // A sign only first; what is shown is what is stored.
        TypingCase{"minus first", "-5{Enter}{F10}", {16, 10, "     -5.00"}, {}, {{"amount", -5}}},
        TypingCase{"trailing minus", "5-{Enter}{F10}", {16, 10, "      5.00"}, {}, {{"amount", 5}},
                   kSignFirst},
        TypingCase{"second minus", "--5{Enter}{F10}", {16, 10, "     -5.00"}, {}, {{"amount", -5}},
                   kSignFirst},
        TypingCase{"plus then minus", "+-5{Enter}{F10}", {16, 10, "      5.00"}, {}, {{"amount", 5}},
                   kSignFirst},
        // Typed at full speed, what followed the refused key is thrown away with it.
        TypingCase{"minus inside, typed ahead", "1-{ahead}2{ahead}{F10}{Esc}Y{Enter}",
                   {16, 10, "1     0.00"}, {}, {}, kSignFirst},
        // Commas group thousands.
        TypingCase{"1,000", "1,000{Enter}{F10}", {16, 10, "   1000.00"}, {}, {{"amount", 1000}}},
        TypingCase{"1,000 typed ahead", "1{ahead},{ahead}0{ahead}0{ahead}0{ahead}{Enter}{F10}",
                   {16, 10, "   1000.00"}, {}, {{"amount", 1000}}},
        TypingCase{"1,234,567.89", "1,234,567.89{Enter}{F10}", {16, 10, "1234567.89"}, {},
                   {{"amount", 1234567.89}}},
        // Dates are calendar dates; a bad one keeps its text to be corrected.
        TypingCase{"February 30th", "5" + kToDate + "02-30-26{Enter}{Esc}Y{Enter}", {21, 2, "02-30-26"}, {},
                   {}, kBadDay},
        TypingCase{"month 13", "5" + kToDate + "13-01-26{Enter}{Esc}Y{Enter}", {21, 2, "13-01-26"}, {}, {},
                   kBadMonth},
        TypingCase{"slashes", "5" + kToDate + "12/01/26{Enter}{Esc}Y{Enter}", {21, 2, "12/01/26"}, {}, {},
                   kBadDateShape},
        TypingCase{"not a date", "5" + kToDate + "soon{Enter}{Esc}Y{Enter}", {21, 2, "soon    "}, {}, {},
                   kBadDateShape},
        TypingCase{"leap day 2028", "5" + kToDate + "02-29-28{F10}", {21, 2, "02-29-28"},
                   {{"date", "02-29-28"}}, {}},
        TypingCase{"leap day 2000", "5" + kToDate + "02-29-00{F10}", {21, 2, "02-29-00"},
                   {{"date", "02-29-00"}}, {}},
        TypingCase{"no leap day 2027", "5" + kToDate + "02-29-27{Enter}{Esc}Y{Enter}", {21, 2, "02-29-27"},
                   {}, {}, kBadDay}),
    [](const testing::TestParamInfo<TypingCase>& typed) {
      std::string name;
      for (const char* p = typed.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

// The account form: Y/N fields take only Y and N, and a name keeps its accented letters.
TEST_F(EntryScenario, AccountFlagsAreYesOrNoAndNamesKeepTheirLetters) {
  // Name, then Enter to the label mark: "n" taken; the interest mark refuses "x".
  RunResult run = RunProgram(folder_, "{Enter}31C300{Enter}M\x81ller Stra\xE1" "e"
                                      "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}n{Enter}x{F10}"
                                      "{Esc}4{Esc}");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_TRUE(AnyScreenContains(run, kYesNo));
  const std::vector<DumpRow> accounts = DumpRows(folder_, "MXVARACT.DAT");
  ASSERT_EQ(accounts.size(), 1u);
  ExpectFields(accounts[0],
               {{"name", "Müller Straße"}, {"label_flag", "N"}, {"interest_flag", "Y"}});
}

// A phone typed as written on paper keeps its digits in place: the picture's own punctuation,
// and a blank after it, are taken as the literals they stand for.
TEST_F(EntryScenario, APhoneTypedWithItsPunctuationStoresItsDigitsInPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"(217) 555-0100", "(217)555-0100"},
      {"217-555-0100", "(217)555-0100"},
      {"2175550100", "(217)555-0100"},
      {"   5550100", "(   )555-0100"},   // no area code: its blanks are kept
      {"(   ) 555-0100", "(   )555-0100"},
  };
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    DataFolder folder;
    folder.Write("MXVARCNM.DAT", kEntryCompanyFile);
    RunResult run = RunProgram(folder, std::string("{Enter}31C300{Enter}Ace{Enter}{Enter}{Enter}{Enter}") +
                                           typed + "{F10}{Esc}4{Esc}");
    EXPECT_EQ(run.exit_status, 0) << run.error_output;
    const std::vector<DumpRow> accounts = DumpRows(folder, "MXVARACT.DAT");
    ASSERT_EQ(accounts.size(), 1u);
    ExpectFields(accounts[0], {{"phone", stored}});
  }
}

}  // namespace
}  // namespace mxv::test
