// The seven field tables as constant data: shapes that every other rule relies on.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "forms/current_form.h"
#include "forms/field_picture.h"
#include "forms/field_values.h"
#include "forms/form_definitions.h"
#include "forms/form_state.h"

namespace mxv {
namespace {

TEST(FormDefinitionsTest, FormsHaveTheirScreenFilesAndFieldCounts) {
  const struct {
    const char* base_name;
    int field_count;
  } expected[] = {{"MXVARCNM", 7}, {"MXVUSTIN", 13}, {"MXVUSTCG", 14}, {"MXVHGIN", 16},
                  {"MXVHGCG", 10}, {"MXVPDIN", 12},  {"MXVPDCG", 6}};
  for (int form = 1; form <= kFormCount; ++form) {
    const ScreenForm& f = FormDefinition(form);
    SCOPED_TRACE(form);
    EXPECT_EQ(f.number, form);
    EXPECT_EQ(f.base_name, expected[form - 1].base_name);
    EXPECT_EQ(f.field_count, expected[form - 1].field_count);
    EXPECT_EQ(static_cast<int>(f.fields.size()), f.field_count);
    EXPECT_EQ(f.background, 0);
    EXPECT_EQ(f.border, 0);
  }
  EXPECT_THROW(FormDefinition(0), std::out_of_range);
  EXPECT_THROW(FormDefinition(8), std::out_of_range);
}

// Every picture is as long as its field; every enterable field has a position to type into
// (so the cursor always rests on one), fits on its row and stays off row 25; a numeric field
// has a numeric value and a text field a text value.
TEST(FormDefinitionsTest, EveryFieldIsWellFormed) {
  for (int form = 1; form <= kFormCount; ++form) {
    const ScreenForm& f = FormDefinition(form);
    for (int i = 1; i <= f.field_count; ++i) {
      const FieldDef& d = f.fields[i - 1];
      SCOPED_TRACE("form " + std::to_string(form) + " field " + std::to_string(i));
      EXPECT_EQ(static_cast<int>(d.picture.size()), d.length);
      bool has_input = false;
      for (char p : d.picture) has_input = has_input || IsInputPictureChar(p);
      if (!d.is_protected && !d.computed) {
        EXPECT_TRUE(has_input);
      }
      if (d.computed) {
        EXPECT_TRUE(d.is_protected);
      }
      EXPECT_GE(d.row, 1);
      EXPECT_LE(d.row, 24);
      EXPECT_GE(d.column, 1);
      EXPECT_LE(d.column + d.length - 1, 80);
      const bool numeric_value = std::holds_alternative<double*>(FieldValue(form, i));
      EXPECT_EQ(numeric_value, IsNumericType(d.value_type));
    }
  }
}

TEST(SelectScreenTest, SelectsAFormAndIgnoresNumbersOutsideTheSeven) {
  SelectScreen(4);
  EXPECT_EQ(form_state.current_form, 4);
  EXPECT_EQ(form_state.field_count, 16);
  EXPECT_EQ(form_state.base_name, "MXVHGIN");
  SelectScreen(0);
  SelectScreen(8);
  EXPECT_EQ(form_state.current_form, 4);
  EXPECT_EQ(form_state.field_count, 16);
  EXPECT_EQ(form_state.base_name, "MXVHGIN");
}

}  // namespace
}  // namespace mxv
