/*
 * Holds the layout of the seven entry forms as literal tables and hands them out one form at a
 * time. BuildForms assembles the whole set from rows made by F and wrapped by Form; FormDefinition
 * runs it once, on its first call, and serves later calls from the same stored array. A field's
 * place in its list is its number, and the value table behind FieldValue follows the same order,
 * so the two have to change together.
 */
#include "forms/form_definitions.h"

#include <array>
#include <utility>

namespace mxv {

namespace {

// Short names that keep the last three columns of a table row readable: yes, yes, no marks a field
// protected and computed but not required.
constexpr bool yes = true;
constexpr bool no = false;

// A picture of the letter X over the whole field.
std::string AllX(int length) { return std::string(length, 'X'); }

// One row of a field table, in the order the tables are written: place and size, type and
// picture, colours, flags, then protected / computed / required.
FieldDef F(int row, int column, int length, char type, std::string picture, int fg, int bg,
           std::string flags, bool is_protected, bool computed, bool required) {
  // The members are filled in another order than the arguments arrive: colours come first here but
  // after the picture in a row. The numbers are all ints, so a swapped pair would still compile.
  // The picture must have exactly length characters, because the editor looks up a picture
  // character for each position up to length.
  return FieldDef{fg,     bg,           row,      column,  type,   std::move(picture),
                  length, std::move(flags), is_protected, computed, required};
}

ScreenForm Form(int number, std::string base_name, std::vector<FieldDef> fields,
               std::vector<int> leaving_function_keys = {}) {
  // Taken from the list itself before it is moved away, so the count cannot drift from the rows.
  const int count = static_cast<int>(fields.size());
  return ScreenForm{number,           std::move(base_name), count, 0, 0, std::move(fields),
                    std::move(leaving_function_keys)};
}

// The change forms' key lines: F4 deletes, F6 goes on to the next record.
const std::vector<int> kDelete = {4};
// These lists are filled during start-up and copied when the forms are first built, so the first
// FormDefinition call has to come after that.
const std::vector<int> kDeleteAndNext = {4, 6};

// Fields 1-10 of the two account forms.
std::vector<FieldDef> AccountFields() {
  // The order matches AccountValueRefs, where the balances follow as fields 11 to 13. A row added
  // here would shift those numbers on both account forms.
  return {
      F(5, 41, 12, 'S', AllX(12), 6, 0, "", yes, no, no),
      F(9, 27, 35, 'S', AllX(35), 0, 7, "", no, no, yes),
      F(11, 27, 35, 'S', AllX(35), 0, 7, "", no, no, no),
      F(12, 27, 35, 'S', AllX(35), 0, 7, "", no, no, no),
      F(13, 27, 35, 'S', AllX(35), 0, 7, "", no, no, no),
      F(15, 27, 13, 'S', "(XXX)XXX-XXXX", 0, 7, "", no, no, no),
      F(15, 57, 2, 'S', "99", 0, 7, "", no, no, no),
      F(16, 27, 1, 'S', "Y", 0, 7, "", no, no, no),
      F(16, 57, 1, 'S', "Y", 0, 7, "", no, no, no),
      F(17, 27, 32, 'S', AllX(32), 0, 7, "", no, no, no),
  };
}

std::vector<FieldDef> Append(std::vector<FieldDef> fields, std::vector<FieldDef> more) {
  // The added rows continue the numbering: after the ten account fields, the first one here
  // becomes field 11.
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// The forms stand in number order because FormDefinition finds them by position. Type B is numeric
// to the editor and S is text, so each must pair with a number or a text in FieldValue. A picture
// also sets the range: #######.## leaves seven places before the point, so 9999999.99 fits, while
// 12345678.00 makes GetFieldValue treat the field as protected. In (XXX)XXX-XXXX the cursor starts
// on position 2, past the bracket.
std::array<ScreenForm, kFormCount> BuildForms() {
  return {
      Form(1, "MXVARCNM",
           {
               F(6, 26, 35, 'S', AllX(35), 0, 7, "", no, no, no),
               F(8, 26, 35, 'S', AllX(35), 0, 7, "", no, no, no),
               F(9, 26, 35, 'S', AllX(35), 0, 7, "", no, no, no),
               F(10, 26, 35, 'S', AllX(35), 0, 7, "", no, no, no),
               F(12, 26, 13, 'S', "(XXX)XXX-XXXX", 0, 7, "", no, no, no),
               F(17, 13, 50, 'S', AllX(50), 0, 7, "", no, no, no),
               F(21, 3, 75, 'S', AllX(75), 0, 7, "", no, no, no),
           }),
      Form(2, "MXVUSTIN",
           Append(AccountFields(),
                  {
                      F(21, 22, 10, 'B', "#######.##", 0, 7, "", no, no, no),
                      F(21, 35, 10, 'B', "#######.##", 0, 7, "", no, no, no),
                      F(21, 48, 10, 'B', "#######.##", 0, 7, "", no, no, no),
                  })),
      Form(3, "MXVUSTCG",
           Append(AccountFields(),
                  {
                      F(21, 15, 10, 'B', "#######.##", 0, 7, "@C", no, no, no),
                      F(21, 28, 10, 'B', "#######.##", 0, 7, "@C", no, no, no),
                      F(21, 41, 10, 'B', "#######.##", 0, 7, "@C", no, no, no),
                      F(21, 54, 11, 'B', "########.##", 2, 0, "", yes, no, no),
                  }),
           kDelete),
      Form(4, "MXVHGIN",
           {
               F(4, 40, 12, 'S', AllX(12), 2, 0, "", yes, no, no),
               F(7, 25, 35, 'S', AllX(35), 2, 0, "", yes, no, no),
               F(10, 9, 10, 'B', "#######.##", 2, 0, "", yes, no, no),
               F(10, 22, 10, 'B', "#######.##", 2, 0, "", yes, no, no),
               F(10, 35, 10, 'B', "#######.##", 2, 0, "", yes, no, no),
               F(10, 48, 10, 'B', "#######.##", 2, 0, "", yes, no, no),
               F(10, 61, 11, 'B', "########.##", 2, 0, "", yes, no, no),
               F(12, 25, 32, 'S', AllX(32), 2, 0, "", yes, no, no),
               F(16, 10, 10, 'B', "#######.##", 0, 7, "@C", no, no, no),
               F(16, 34, 9, 'B', "######.##", 0, 7, "@C", no, no, no),
               F(16, 57, 9, 'B', "######.##", 0, 7, "@C", no, no, no),
               F(16, 76, 2, 'S', "99", 0, 7, "", no, no, no),
               F(21, 2, 8, 'S', AllX(8), 0, 7, "@D", no, no, no),
               F(21, 13, 8, 'S', AllX(8), 0, 7, "", no, no, no),
               F(21, 24, 42, 'S', AllX(42), 0, 7, "", no, no, yes),
               F(21, 69, 10, 'B', "#######.##", 2, 0, "", yes, yes, no),
           }),
      Form(5, "MXVHGCG",
           {
               F(6, 29, 12, 'S', AllX(12), 6, 0, "", yes, no, no),
               F(7, 29, 35, 'S', AllX(35), 6, 0, "", yes, no, no),
               F(11, 39, 10, 'B', "#######.##", 0, 7, "@C", no, no, no),
               F(12, 40, 9, 'B', "######.##", 0, 7, "@C", no, no, no),
               F(13, 40, 9, 'B', "######.##", 0, 7, "@C", no, no, no),
               F(15, 47, 2, 'S', "99", 0, 7, "", no, no, no),
               F(20, 2, 8, 'S', AllX(8), 0, 7, "@D", no, no, no),
               F(20, 13, 8, 'S', AllX(8), 0, 7, "", no, no, no),
               F(20, 24, 42, 'S', AllX(42), 0, 7, "", no, no, no),
               F(20, 69, 10, 'B', "#######.##", 6, 0, "", yes, yes, no),
           },
           kDeleteAndNext),
      Form(6, "MXVPDIN",
           {
               F(4, 40, 12, 'S', AllX(12), 3, 0, "", yes, no, no),
               F(8, 25, 35, 'S', AllX(35), 3, 0, "", yes, no, no),
               F(11, 9, 10, 'B', "#######.##", 3, 0, "", yes, no, no),
               F(11, 22, 10, 'B', "#######.##", 3, 0, "", yes, no, no),
               F(11, 35, 10, 'B', "#######.##", 3, 0, "", yes, no, no),
               F(11, 48, 10, 'B', "#######.##", 3, 0, "", yes, no, no),
               F(11, 61, 11, 'B', "########.##", 3, 0, "", yes, no, no),
               F(13, 25, 32, 'S', AllX(32), 3, 0, "", yes, no, no),
               F(19, 2, 8, 'S', AllX(8), 0, 7, "@D", no, no, no),
               F(19, 13, 8, 'S', AllX(8), 0, 7, "", no, no, no),
               F(19, 24, 42, 'S', AllX(42), 0, 7, "", no, no, yes),
               F(19, 69, 10, 'B', "#######.##", 0, 7, "", no, no, no),
           }),
      // The payment's amount is drawn in input colours but cannot be changed here.
      Form(7, "MXVPDCG",
           {
               F(8, 29, 12, 'S', AllX(12), 6, 0, "", yes, no, no),
               F(9, 29, 35, 'S', AllX(35), 6, 0, "", yes, no, no),
               F(16, 2, 8, 'S', AllX(8), 0, 7, "@D", no, no, no),
               F(16, 13, 8, 'S', AllX(8), 0, 7, "", no, no, no),
               F(16, 24, 42, 'S', AllX(42), 0, 7, "", no, no, no),
               F(16, 69, 10, 'B', "#######.##", 0, 7, "", yes, no, no),
           },
           kDeleteAndNext),
  };
}

}  // namespace

// Takes form numbers 1 to 7. The reference stays valid until the program ends, so callers need no
// copy.
const ScreenForm& FormDefinition(int form) {
  static const std::array<ScreenForm, kFormCount> forms = BuildForms();
  // Form 3 is at index 2. A number outside the range, 0 included, throws std::out_of_range rather
  // than reading past the array.
  return forms.at(form - 1);
}

}  // namespace mxv
