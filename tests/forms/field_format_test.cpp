// Field text in the shape of its picture, and how it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "form_test_fixture.h"
#include "forms/field_format.h"
#include "forms/form_state.h"
#include "ui/text_attr.h"

namespace mxv::forms_test {
namespace {

FieldDef Field(char type, const std::string& picture) {
  FieldDef d;
  d.value_type = type;
  d.picture = picture;
  d.length = static_cast<int>(picture.size());
  d.row = 3;
  d.column = 5;
  d.fg_colour = 0;
  d.bg_colour = 7;
  return d;
}

// Runs FormatField on the shared form_state and returns the reshaped text. The field stays set
// there afterwards, and with hidden off the text is drawn too; the drawing test relies on both.
std::string Formatted(const FieldDef& field, const std::string& text) {
  form_state.field = field;
  form_state.hidden = false;
  form_state.field_text = text;
  FormatField();
  return form_state.field_text;
}

// Numbers are right-aligned to the full picture width. "25   12.50" is what remains when 25 is
// typed over the start of "     12.50"; cutting at the blank keeps 25 and drops the old digits.
TEST(FormatFieldTest, NumbersTakeTheShapeOfTheirPicture) {
  const struct {
    const char* picture;
    const char* text;
    const char* shaped;
  } cases[] = {
      {"#######.##", "12.5", "     12.50"},
      {"#######.##", "0", "      0.00"},
      {"#######.##", ".5", "      0.50"},
      {"#######.##", "1234.567", "   1234.56"},  // decimals cut, not rounded
      {"#######.##", " 12.5", "     12.50"},   // as NumberToText writes it
      {"#######.##", " 0.000", "      0.00"},
      {"#######.##", "", "      0.00"},
      {"#######.##", "25   12.50", "     25.00"},  // cut at the first inner blank
      {"#######.##", "123456789", "3456789.00"},    // only the last 7 integer digits fit
      {"#######.##", "-17.25", "    -17.25"},
      {"#######.##", "-0.250", "     -0.25"},
      {"#######.##", "-.5", "     -0.50"},  // the sign survives a fraction typed bare
      {"########.##", "105", "     105.00"},
      {"######.##", "0.6", "     0.60"},
      {"#####", "42.9", "   42"},  // a whole-number field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " <- '" + c.text + "'");
    // Type B throughout, so the picture alone accounts for the different widths and decimals.
    EXPECT_EQ(Formatted(Field('B', c.picture), c.text), c.shaped);
  }
}

TEST(FormatFieldTest, TextIsPaddedOrCutAndCarriesThePicturesLiterals) {
  EXPECT_EQ(Formatted(Field('S', "(XXX)XXX-XXXX"), ""), "(   )   -    ");
  // The text already carries its literals, which must not be put in a second time.
  EXPECT_EQ(Formatted(Field('S', "(XXX)XXX-XXXX"), "(555)123-4567"), "(555)123-4567");
  EXPECT_EQ(Formatted(Field('S', "XXXXXXXX"), "ABCDEFGHIJ"), "ABCDEFGH");
  // In an S field even a "99" picture is treated as text: the 5 stays on the left and the blank
  // follows it.
  EXPECT_EQ(Formatted(Field('S', "99"), "5"), "5 ");
}

TEST(TrimRightTest, RemovesTrailingBlanksOnly) {
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(TrimRight("   "), "");
  EXPECT_EQ(TrimRight(""), "");
}

using DrawFieldTest = FormsTest;

TEST_F(DrawFieldTest, DrawsInTheFieldsColoursUnlessHidden) {
  FieldDef d = Field('S', "XXXX");
  // Colours other than the defaults set by Field, so the attribute check cannot pass on those.
  d.fg_colour = 2;
  d.bg_colour = 0;
  Formatted(d, "ab");
  EXPECT_EQ(CellsText(screen(), 3, 5, 4), "ab  ");
  // Column 8 is the last of the four positions (5 + 4 - 1) and holds a padding blank, so the
  // colours must reach the whole field, not just its text.
  EXPECT_EQ(screen().At(3, 8).attr, TextAttr(2, 0));
  EXPECT_FALSE(screen().cursor_visible);

  form_state.hidden = true;
  // Set directly, because Formatted would turn hidden off again.
  form_state.field_text = "zzzz";
  DrawField();
  // A hidden field is not blanked either: the cells keep what was drawn before.
  EXPECT_EQ(CellsText(screen(), 3, 5, 4), "ab  ");
}

}  // namespace
}  // namespace mxv::forms_test
