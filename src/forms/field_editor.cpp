#include "forms/field_editor.h"

#include <string>

#include "forms/field_checks.h"
#include "forms/field_format.h"
#include "forms/field_picture.h"
#include "forms/field_values.h"
#include "forms/form_help.h"
#include "forms/form_state.h"
#include "forms/key_table.h"
#include "forms/message_row.h"
#include "platform/key_names.h"
#include "platform/platform.h"
#include "ui/number_text.h"

namespace mxv {

namespace {

// One call's working values.
struct Edit {
  bool done = false;
  bool typed = false;  // a character, the point or a deletion went into the text
  bool fresh = true;   // no key yet: a character typed now replaces the text shown
  bool literal_typed = false;  // the last key was a picture literal, taken as written (below)
  int point_pos = 0;   // numeric fields: the picture's ".", or length + 1
};

constexpr int kShortToneHz = 1300;
constexpr double kShortToneTicks = 0.1;

void ShortTone() { platform().speaker->Tone(kShortToneHz, kShortToneTicks); }

int Length() { return form_state.field.length; }
bool IsInputAt(int pos) { return IsInputPictureChar(form_state.field.picture[pos - 1]); }

void SetPos(int pos) {
  form_state.cursor_pos = pos;
  form_state.cursor_col = pos + form_state.field.column - 1;
}

void PlaceCursor() {
  screen().Locate(form_state.field.row, form_state.cursor_col);
  screen().cursor_visible = true;
}

// A block in insert mode, an underline in overwrite mode.
void SetCursorShape() {
  form_state.at_end = false;
  screen().cursor_visible = true;
  screen().cursor_shape = form_state.insert_mode ? CursorShape::kBlock : CursorShape::kUnderline;
}

// The first input position at or after pos.
void SkipLiteralsForward(int pos) {
  SetPos(pos);
  while (form_state.cursor_pos < Length() && !IsInputAt(form_state.cursor_pos))
    SetPos(form_state.cursor_pos + 1);
}

// Ends the editing (done) when the cursor is already on the field's first position.
void MoveLeft(Edit& edit) {
  form_state.at_end = false;
  do {
    if (form_state.cursor_col == form_state.field.column) {
      edit.done = true;
      return;
    }
    SetPos(form_state.cursor_pos - 1);
  } while (!IsInputAt(form_state.cursor_pos));
  PlaceCursor();
}

// Never leaves the field: on the last input position it sets at_end instead, and a forward
// move while at_end sounds the short high tone.
void Advance(Edit& edit) {
  if (form_state.at_end) ShortTone();
  form_state.at_end = false;
  do {
    if (form_state.cursor_pos >= Length()) {
      if (!IsInputAt(Length())) {
        MoveLeft(edit);
        return;
      }
      form_state.at_end = true;
      break;
    }
    SetPos(form_state.cursor_pos + 1);
  } while (!IsInputAt(form_state.cursor_pos));
  PlaceCursor();
}

void GoHome() {
  form_state.at_end = false;
  SkipLiteralsForward(1);
  PlaceCursor();
}

// Just after the last non-blank character; a full field leaves the cursor on its last position.
void GoEnd() {
  SetPos(Length());
  while (form_state.cursor_pos > 1 && !IsInputAt(form_state.cursor_pos)) {
    SetPos(form_state.cursor_pos - 1);
    form_state.at_end = false;
  }
  bool skipped_blanks = false;
  while (form_state.cursor_pos > 1 && form_state.field_text[form_state.cursor_pos - 1] == ' ') {
    SetPos(form_state.cursor_pos - 1);
    skipped_blanks = true;
  }
  if (form_state.cursor_pos > 1 && skipped_blanks) {
    SetPos(form_state.cursor_pos + 1);
    form_state.at_end = false;
  }
  PlaceCursor();
}

// Shifts left only the run of input positions up to the next literal.
void DeleteAtCursor(Edit& edit) {
  edit.typed = true;
  const int pos = form_state.cursor_pos;
  int run = 0;
  while (run < Length() - pos && IsInputAt(pos + 1 + run)) ++run;
  const std::string& text = form_state.field_text;
  form_state.field_text =
      text.substr(0, pos - 1) + text.substr(pos, run) + " " + text.substr(pos + run);
  SetPos(pos - 1);
  DrawField();
  Advance(edit);
}

// Overwrites, or in insert mode shifts right the run up to the next literal (its last
// character is lost).
void StoreChar(char c) {
  const int pos = form_state.cursor_pos;
  std::string& text = form_state.field_text;
  if (!form_state.insert_mode) {
    text[pos - 1] = c;
    return;
  }
  std::string shifted = text.substr(0, pos - 1) + c;
  for (int j = pos + 1; j <= Length(); ++j) {
    if (!IsInputAt(j)) {
      shifted += text.substr(j - 1);
      break;
    }
    shifted += text[j - 2];
  }
  text = shifted;
}

// The point carries the integer part typed so far into place and moves to the first decimal.
void PointKey(Edit& edit) {
  const int pos = form_state.cursor_pos;
  if (edit.point_pos > pos) {
    edit.typed = true;
    const std::string& text = form_state.field_text;
    const std::string tail = text.substr(edit.point_pos - 1);
    // A full integer part has its cursor on its last digit, which is carried too.
    const int typed = form_state.at_end ? pos : pos - 1;
    const std::string carried = typed == 0 ? std::string("0") : text.substr(0, typed);
    form_state.field_text = carried + tail;
    FormatField();
    // A minus typed before a zero integer part ("-" or "-0", decimals still 00) would read as 0
    // and vanish; it stays in front of the 0 so the decimals typed next make a negative number.
    if (carried.find('-') != std::string::npos && TextToNumber(form_state.field_text) == 0 &&
        edit.point_pos >= 3) {
      form_state.field_text[edit.point_pos - 3] = '-';
      DrawField();
    }
    SetPos(edit.point_pos + 1);
    form_state.at_end = false;
    if (form_state.cursor_pos <= Length()) PlaceCursor();
  } else {
    platform().speaker->Beep();
  }
  if (form_state.cursor_pos > Length()) edit.done = true;
}

// Code page 437 characters that can be typed: the printable ASCII range and 128-255.
bool IsTypedChar(unsigned char c) { return c >= 32 && c != 127; }

void ControlKey(const Key& key, Edit& edit) {
  if (key == keys::kRight) {
    Advance(edit);
  } else if (key == keys::kLeft) {
    MoveLeft(edit);
  } else if (key == keys::kHome) {
    GoHome();
  } else if (key == keys::kIns) {
    form_state.insert_mode = !form_state.insert_mode;
    SetCursorShape();
  } else if (key == keys::kDel) {
    DeleteAtCursor(edit);
  } else if (key == keys::kEnd) {
    GoEnd();
  } else if (key == keys::kBackspace) {
    // Right after the last position was filled the cursor still stands on that character:
    // Backspace takes it back rather than the one before it.
    const bool just_filled = form_state.at_end;
    form_state.at_end = false;
    if (!just_filled) MoveLeft(edit);
    if (!edit.done) DeleteAtCursor(edit);
    SetCursorShape();
  } else {
    edit.done = true;
  }
}

// The last position of the run of input positions the cursor is in (up to the next literal).
int RunEnd() {
  int end = form_state.cursor_pos;
  while (end < Length() && IsInputAt(end + 1)) ++end;
  return end;
}

// A full text field takes no more characters: at its end, or in insert mode when the run's last
// character would be pushed out.
bool IsFullText() {
  if (form_state.at_end) return true;
  return form_state.insert_mode && form_state.field_text[RunEnd() - 1] != ' ';
}

bool OnlyBlanksBeforeCursor() {
  const std::string before = form_state.field_text.substr(0, form_state.cursor_pos - 1);
  return before.find_first_not_of(' ') == std::string::npos;
}

// Digits and a leading sign from the cursor on; the point carries the integer part into place.
// A comma in the integer part is grouping and stores nothing; the integer part takes no more
// digits than it has positions.
void NumberKey(unsigned char c, Edit& edit) {
  const bool in_integer_part = form_state.cursor_pos < edit.point_pos;
  if (c == '.') {
    PointKey(edit);
    return;
  }
  if (c == ',' && in_integer_part) return;
  if (form_state.at_end) {
    ShortTone();
    return;
  }
  if ((c == '+' || c == '-') && !OnlyBlanksBeforeCursor()) {
    ShowMessage(form_state.field.row, form_state.cursor_col, field_message::kSignFirst);
    return;
  }
  const std::optional<char> accepted = CheckPictureChar(static_cast<char>(c));
  if (!accepted) return;
  edit.typed = true;
  StoreChar(*accepted);
  DrawField();
  if (form_state.cursor_pos == edit.point_pos - 1) {
    form_state.at_end = true;  // the point follows: the integer part is full
    PlaceCursor();
  } else {
    Advance(edit);
  }
}

// A phone typed as the paper writes it, "(217) 555-0100", over the picture (XXX)XXX-XXXX: where
// the cursor has just skipped the picture's literals, a typed literal of the picture is that
// literal and stores nothing, and so is a blank right after one past the first run. Blanks
// typed into the first run (no area code) are kept.
bool TakenAsLiteral(unsigned char c, Edit& edit) {
  const int pos = form_state.cursor_pos;
  const std::string& picture = form_state.field.picture;
  if (pos < 2 || IsInputAt(pos - 1) || form_state.at_end) return false;
  bool literal = false;
  for (int j = 1; j <= Length(); ++j)
    if (!IsInputAt(j) && static_cast<unsigned char>(picture[j - 1]) == c) literal = true;
  bool past_first_run = false;
  for (int j = 1; j < pos; ++j)
    if (IsInputAt(j)) past_first_run = true;
  return literal || (c == ' ' && edit.literal_typed && past_first_run);
}

// A character typed first replaces the text shown; after a cursor key it edits in place.
void TextKey(unsigned char c, Edit& edit) {
  const std::optional<char> accepted = CheckPictureChar(static_cast<char>(c));
  if (!accepted) return;
  if (edit.fresh) {
    form_state.field_text.clear();
    FormatField();
    SkipLiteralsForward(1);
  }
  edit.literal_typed = TakenAsLiteral(c, edit);
  if (edit.literal_typed) return;
  if (IsFullText()) {
    ShortTone();
    return;
  }
  edit.typed = true;
  StoreChar(*accepted);
  DrawField();
  Advance(edit);
}

void TypedKey(unsigned char c, Edit& edit) {
  if (IsNumericType(form_state.field.value_type))
    NumberKey(c, edit);
  else
    TextKey(c, edit);
}

// After a numeric field is left, its text shows exactly the value that is stored.
void ShowStoredNumber() {
  FormatField();
  form_state.field_text = NumberToText(TextToNumber(form_state.field_text));
  FormatField();
}

// A number nobody typed into keeps its exact value: the shown text may have lost decimals or
// leading digits that the value still holds. Typed into, even to the figure shown, it takes the
// text's value.
void StoreValue(int form, int field, const Edit& edit) {
  if (edit.typed) form_state.form_changed = true;
  if (IsNumericType(form_state.field.value_type) && !edit.typed) return;
  PutFieldValue(form, field);
}

}  // namespace

void EditField(int form, int field) {
  Edit edit;
  form_state.at_end = false;
  GetFieldValue(form, field);
  const bool numeric = IsNumericType(form_state.field.value_type);
  if (form_state.field.is_protected) {
    FormatField();
    if (!numeric) PutFieldValue(form, field);  // a shown-only number keeps its exact value
    return;
  }
  FormatField();
  if (numeric) {
    const std::size_t point = form_state.field.picture.find('.');
    edit.point_pos = point == std::string::npos ? Length() + 1 : static_cast<int>(point) + 1;
  }
  SkipLiteralsForward(1);
  SetCursorShape();
  const std::string entry_text = form_state.field_text;
  PlaceCursor();

  while (!edit.done) {
    const Key key = ReadFormKey();
    form_state.last_key = key;
    if (form_state.message_shown) {
      ClearMessageRow();
      PlaceCursor();
    }
    if (IsControlKey(key)) {
      ControlKey(key, edit);
      edit.fresh = false;
    } else if (key.size() == 1 && IsTypedChar(static_cast<unsigned char>(key[0]))) {
      TypedKey(static_cast<unsigned char>(key[0]), edit);
      edit.fresh = false;
    } else if (key == keys::kUnknownCharacter) {
      ShortTone();  // a character the code page does not have
    }
    // Any other key (control characters, other extended keys, 127) is ignored.
  }

  if (numeric) {
    const int pos = form_state.cursor_pos;
    if (form_state.last_key == keys::kEnter && form_state.field_text != entry_text)
      form_state.field_text.resize(form_state.at_end ? pos : pos - 1);
    if (edit.typed) ShowStoredNumber(); else FormatField();
  }
  if (form_state.field.value_type != 'D') form_state.field_text = TrimRight(form_state.field_text);
  form_state.exit_pos = form_state.cursor_pos;
  StoreValue(form, field, edit);
}

}  // namespace mxv
