#include "forms/form_navigation.h"

#include "forms/form_state.h"
#include "platform/key_names.h"

namespace mxv {

namespace {

// A field's place in the grid: row, first and last column.
struct Place {
  int row;
  int first;
  int last;
};

Place PlaceOf(int field) {
  const FieldGridEntry& g = form_state.field_grid[field];
  return {g.row, g.column, g.column + g.length - 1};
}

bool IsEnterable(int field) { return form_state.field_grid[field].row != kGridProtected; }

// The screen column where the cursor left the current field.
int ExitColumn() {
  return form_state.field_grid[form_state.current_field].column + form_state.exit_pos - 1;
}

// Walks the enterable fields in field order; better(candidate, best) says whether the
// candidate replaces the best so far (best is 0 before the first). The best becomes current.
template <typename Better>
void MoveTo(Better better) {
  int best = 0;
  for (int i = 1; i <= form_state.field_count; ++i)
    if (IsEnterable(i) && better(i, best)) best = i;
  if (best != 0) form_state.current_field = best;
}

// The function key's number 1-10, or 0 for any other key.
int FunctionKeyNumber(const Key& key) {
  for (int n = 1; n <= 10; ++n)
    if (key == keys::FunctionKey(n)) return n;
  return 0;
}


}  // namespace

void MoveUp() {
  const Place cur = PlaceOf(form_state.current_field);
  const int k = ExitColumn();
  MoveTo([&](int i, int best) {
    const Place f = PlaceOf(i);
    if (best == 0) return f.row < cur.row;
    const Place b = PlaceOf(best);
    if (b.row < f.row && f.row < cur.row) return true;
    if (f.row != b.row) return false;
    if (k >= f.first && k >= b.first) return b.first < f.first;
    if (k <= f.first && k <= b.first) return b.first > f.first;
    if (b.first > f.first) return f.last >= k || cur.last < b.first;
    return b.last < k && cur.last > f.first;
  });
}

void MoveDown() {
  const Place cur = PlaceOf(form_state.current_field);
  const int k = ExitColumn();
  MoveTo([&](int i, int best) {
    const Place f = PlaceOf(i);
    if (best == 0) return f.row > cur.row;
    const Place b = PlaceOf(best);
    if (cur.row < f.row && f.row < b.row) return true;
    if (f.row != b.row) return false;
    if (k <= f.first && k <= b.first) return b.first > f.first;
    if (k >= f.first && k >= b.first) return b.first < f.first;
    if (b.first > f.first) return f.last >= k;
    return b.last < k;
  });
}

void MovePrevious() {
  const Place cur = PlaceOf(form_state.current_field);
  MoveTo([&](int i, int best) {
    const Place f = PlaceOf(i);
    const bool before = f.row < cur.row || (f.row == cur.row && f.first < cur.first);
    if (!before) return false;
    if (best == 0) return true;
    const Place b = PlaceOf(best);
    return b.row < f.row || (b.row == f.row && b.first < f.first);
  });
}

void MoveNext() {
  const Place cur = PlaceOf(form_state.current_field);
  MoveTo([&](int i, int best) {
    const Place f = PlaceOf(i);
    const bool after = f.row > cur.row || (f.row == cur.row && f.first > cur.first);
    if (!after) return false;
    if (best == 0) return true;
    const Place b = PlaceOf(best);
    return b.row > f.row || (b.row == f.row && b.first > f.first);
  });
}

void NavigateByKey() {
  using namespace keys;
  FormState& s = form_state;
  const Key& key = s.last_key;
  if (key == kUp || key == kPgUp) {
    MoveUp();
  } else if (key == kDown || key == kPgDn) {
    MoveDown();
  } else if (key == kLeft || key == kCtrlLeft || key == kBackspace || key == kShiftTab) {
    MovePrevious();
  } else if (key == kCtrlRight || key == kTab) {
    MoveNext();
  } else if (key == kCtrlPgUp || key == kCtrlHome) {
    s.current_field = 1;
    s.last_key.clear();
  } else if (key == kCtrlPgDn || key == kCtrlEnd) {
    s.current_field = s.field_count;
    s.last_key = kLeft;
  } else if (key == kF10) {
    s.exit_requested = true;
  } else if (FunctionKeyNumber(key) != 0) {
    // A function key the form's key line does not list has no use here (those that leave the
    // form never come here): the same field is edited again.
  } else {
    ++s.current_field;  // Enter, and every other key
  }
  if (s.current_field > s.field_count) {
    s.exit_requested = true;
    s.current_field = s.field_count;
  }
  if (s.current_field < 1) s.current_field = s.field_count;
}

}  // namespace mxv
