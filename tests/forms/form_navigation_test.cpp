// Choosing the next field: the moves on the charge-entry form, Enter past a protected total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_test_fixture.h"
#include "forms/form_navigation.h"
#include "forms/form_state.h"
#include "forms/form_values.h"
#include "platform/key_names.h"
#include "records/account_file.h"
#include "records/record_pack.h"

namespace mxv::forms_test {
namespace {

// The charge-entry form's enterable fields: amount (16,10), taxes (16,34), other (16,57),
// tax code (16,76), date (21,2), reference (21,13), description (21,24); the total at (21,69)
// is protected. The form opens in the amount field.
class ChargeEntryNavigationTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    entry_defaults = {"12-22-26", "REF1", "Purchases"};
  }
  // Where the cursor stood at the last wait, after the keys.
  std::pair<int, int> CursorAfter(const std::string& keys) {
    Run(4, keys + "{Esc}");
    return {AtWait(-1).cursor_row, AtWait(-1).cursor_col};
  }
};

TEST_F(ChargeEntryNavigationTest, EachKeyLandsOnItsField) {
  const struct {
    const char* keys;
    int row;
    int column;
  } cases[] = {
      {"", 16, 10},
      {"{Down}", 21, 13},  // the date ends left of column 10: the reference, right of it, wins
      {"{PgDn}", 21, 13},
      {"{CtrlEnd}", 21, 24},  // over the protected total to the last enterable field
      {"{CtrlPgDn}", 21, 24},
      {"{CtrlEnd}{Up}", 16, 34},
      {"{CtrlEnd}{PgUp}", 16, 34},
      {"{CtrlEnd}{CtrlHome}", 16, 10},  // from field 1 on over the protected fields
      {"{CtrlEnd}{CtrlPgUp}", 16, 10},
      {"{Tab}", 16, 34},
      {"{CtrlRight}{CtrlRight}{CtrlRight}", 16, 76},
      {"{CtrlRight}{CtrlRight}{CtrlRight}{CtrlRight}", 21, 2},
      {"{CtrlEnd}{ShiftTab}", 21, 13},
      {"{CtrlEnd}{CtrlLeft}{CtrlLeft}", 21, 2},
      {"{CtrlEnd}{CtrlLeft}{CtrlLeft}{ShiftTab}", 16, 76},
      {"{Enter}{Enter}{Enter}{Enter}", 21, 2},
      {"{Tab}{Tab}{Tab}{Down}", 21, 24},  // all start left of column 76: the nearest wins
      {"{Up}", 16, 10},                   // nothing above the top row
      {"{CtrlEnd}{Down}", 21, 24},        // nothing below the bottom row
      {"{ShiftTab}", 16, 10},             // nothing before the first field
      {"{CtrlEnd}{Tab}", 21, 24},         // nothing after the last
      {"{F1}x", 16, 10},  // the help window takes the key that closes it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(CursorAfter(c.keys), std::make_pair(c.row, c.column));
  }
}

TEST_F(ChargeEntryNavigationTest, DoingNothingEditsTheSameFieldAgain) {
  // Each pass into the description starts afresh: "y" typed first replaces the "x".
  Abandon(4, "{CtrlEnd}x{Tab}y");
  EXPECT_EQ(transaction_form_values.description, "y");
  Abandon(4, "{ShiftTab}5{Enter}");
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 5);
  Abandon(4, "{F1}{Esc}6{Enter}");  // the help window takes the key that closes it
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 6);
  Abandon(4, "{F2}{F3}{F5}{F7}{F9}7{Enter}");  // not in the key line: the same field again
  EXPECT_DOUBLE_EQ(transaction_form_values.amount, 7);
}

TEST_F(FormsTest, EnterOnTheLastEnterableFieldPassesAProtectedTotalAndEndsTheForm) {
  WriteField(account_file.record_buffer, &AccountValues::name, "Smith");
  EXPECT_EQ(Run(3, "{CtrlEnd}{Enter}"), keys::kEnter);
  EXPECT_EQ(h.keyboard.Remaining(), 0u);
  // The new-account form ends on field 13 (its name, empty at first, is required).
  EXPECT_EQ(Run(2, "Smith{CtrlEnd}{Enter}"), keys::kEnter);
}


// The vertical moves on a grid of our own: the current field 1 and, on other rows, fields
// 2 to 5 (a protected entry in between is never chosen).
struct GridCase {
  const char* what;
  FieldGridEntry current;
  int exit_pos;
  std::vector<FieldGridEntry> others;  // fields 2, 3, ...
  bool up;
  int lands_on;
};

void RunMove(const GridCase& c) {
  form_state.field_grid = FieldGrid{};
  form_state.field_grid[1] = c.current;
  for (std::size_t i = 0; i < c.others.size(); ++i) form_state.field_grid[i + 2] = c.others[i];
  form_state.field_count = static_cast<int>(c.others.size()) + 1;
  form_state.current_field = 1;
  form_state.exit_pos = c.exit_pos;
  if (c.up)
    MoveUp();
  else
    MoveDown();
}

TEST(MoveRulesTest, UpAndDownPickTheNearestRowThenTheFieldNearestTheCursorColumn) {
  const FieldGridEntry left{15, 5, 10}, middle{15, 18, 6}, right{15, 30, 5}, far{12, 18, 6},
      protected_entry{};
  const GridCase cases[] = {
      {"a field spanning the cursor column wins", {20, 20, 10}, 1, {left, middle, right}, true, 3},
      {"the same going down", {10, 20, 10}, 1, {left, middle, right}, false, 3},
      // The cursor at column 25, between the middle field (ends 23) and the right one (30).
      {"up keeps the left field: the current one ends before the right starts",
       {20, 20, 10}, 6, {left, middle, right}, true, 3},
      {"down takes the right field", {10, 20, 10}, 6, {left, middle, right}, false, 4},
      {"up, fields met right to left", {20, 20, 10}, 6, {right, middle, left}, true, 3},
      {"down, fields met right to left", {10, 20, 10}, 6, {right, middle, left}, false, 2},
      {"down, right to left, spanning", {10, 20, 10}, 2, {right, middle, left}, false, 3},
      {"up: the nearer row", {20, 20, 10}, 1, {far, right}, true, 3},
      {"down: the nearer row", {5, 20, 10}, 1, {right, far}, false, 3},
      {"protected entries are skipped", {20, 20, 10}, 1, {protected_entry, far}, true, 3},
      {"nothing above", {10, 20, 10}, 1, {left, middle}, true, 1},
      {"nothing below", {20, 20, 10}, 1, {left, middle}, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunMove(c);
    EXPECT_EQ(form_state.current_field, c.lands_on);
  }
}

}  // namespace
}  // namespace mxv::forms_test
