// Print templates: field widths, rounding, grouping, signs, overflow and the literal text.
#include "reports/print_template.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace mxv {
namespace {

struct NumberCase {
  const char* layout;
  double number;
  const char* printed;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.number << " in \"" << c.layout << "\"";
}

class NumericFieldTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumericFieldTest, PrintsAsTheBookkeeperReadsIt) {
  EXPECT_EQ(FormatTemplate(GetParam().layout, {GetParam().number}), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NumericFieldTest,
    testing::Values(
        NumberCase{"#####,###.##", 1234.5, "    1,234.50"},
        NumberCase{"###,###.##", -12, "    -12.00"}, NumberCase{"######", 7, "     7"},
        NumberCase{"#########.##", 1234567.5, "  1234567.50"},  // no commas asked
        NumberCase{"###,###.##", 999999.99, "999,999.99"},      // exactly full
        NumberCase{"###,###.##", -99999.99, "-99,999.99"}, NumberCase{"##,###", 12345, "12,345"},
        NumberCase{"#######,###.##", 1234567.891, "  1,234,567.89"},
        NumberCase{"###,###.##", 0, "      0.00"}, NumberCase{"###,###.##", 0.5, "      0.50"},
        NumberCase{"###,###.##", -0.5, "     -0.50"}, NumberCase{"##,###", 0, "     0"}));

// Half a cent rounds away from zero on the decimal value that was meant, not on the binary
// approximation just below it (2.675 is stored as 2.67499999999999982...).
INSTANTIATE_TEST_SUITE_P(
    HalfCent, NumericFieldTest,
    testing::Values(NumberCase{"###.##", 0.125, "  0.13"}, NumberCase{"###.##", 2.675, "  2.68"},
                    NumberCase{"###.##", -2.675, " -2.68"}, NumberCase{"###.##", 1.005, "  1.01"},
                    NumberCase{"###.##", 4.35 + 0.015, "  4.37"},  // a sum that lands below
                    NumberCase{"###.##", 0.1 + 0.2, "  0.30"},     // and one that lands above
                    NumberCase{"###.##", 2.674999, "  2.67"}, NumberCase{"###.##", 0.005, "  0.01"},
                    NumberCase{"###.##", 0.0049, "  0.00"}, NumberCase{"######", 2.5, "     3"},
                    NumberCase{"######", -2.5, "    -3"}));

// A rounded zero is printed without a sign; carries run through every digit.
INSTANTIATE_TEST_SUITE_P(SignAndCarry, NumericFieldTest,
                         testing::Values(NumberCase{"###.##", -0.004, "  0.00"},
                                         NumberCase{"###.##", -0.0, "  0.00"},
                                         NumberCase{"#,###.##", 999.995, "1,000.00"},
                                         NumberCase{"###,###.##", -999.999, " -1,000.00"},
                                         NumberCase{"###,###.##", 1e-9, "      0.00"}));

// A number too wide for its field is never cut to a different number: "%" and the whole
// number, as the field would have printed it with room.
INSTANTIATE_TEST_SUITE_P(Overflow, NumericFieldTest,
                         testing::Values(NumberCase{"###,###.##", 1000000, "%1,000,000.00"},
                                         NumberCase{"###,###.##", -100000, "%-100,000.00"},
                                         NumberCase{"#.##", 9.995, "%10.00"},
                                         NumberCase{"######", -123456, "%-123456"},
                                         NumberCase{"######", 1e20, "%100000000000000000000"},
                    NumberCase{"###.##", std::numeric_limits<double>::infinity(), "%inf"},
                    NumberCase{"###.##", std::numeric_limits<double>::quiet_NaN(), "%nan"}));

TEST(PrintTemplateTest, StringFieldsPadAndCutToTheirWidth) {
  // 11 wide: a 12-character account number loses its last character.
  EXPECT_EQ(FormatTemplate("\\         \\|", {"ABCDEFGHIJKL"}), "ABCDEFGHIJK|");
  EXPECT_EQ(FormatTemplate("\\         \\|", {"AB"}), "AB         |");
  // Two backslashes make a field 2 wide.
  EXPECT_EQ(FormatTemplate("[\\\\]", {"7"}), "[7 ]");
  EXPECT_EQ(FormatTemplate("[\\\\]", {"ABC"}), "[AB]");
  EXPECT_EQ(FormatTemplate("[\\ \\]", {""}), "[   ]");
}

TEST(PrintTemplateTest, ItemsFillTheFieldsLeftToRightAmongLiteralText) {
  EXPECT_EQ(FormatTemplate("  \\  \\ No. ## of ##,### Acct. \\\\.", {"ab", 3, 1234, "x"}),
            "  ab   No.  3 of  1,234 Acct. x .");
  // A point, a comma or a backslash that starts no field is printed as it stands.
  EXPECT_EQ(FormatTemplate("a. b, c\\d \\e", {}), "a. b, c\\d \\e");
  EXPECT_EQ(FormatTemplate("##, ###", {12, 345}), "12, 345");
  EXPECT_EQ(FormatTemplate("   ", {}), "   ");
}

TEST(PrintTemplateTest, ItemsThatDoNotMatchTheFieldsAreACallerFault) {
  EXPECT_THROW(FormatTemplate("\\ \\ ##", {"a"}), std::invalid_argument);
  EXPECT_THROW(FormatTemplate("\\ \\", {"a", "b"}), std::invalid_argument);
  EXPECT_THROW(FormatTemplate("##", {"12"}), std::invalid_argument);
  EXPECT_THROW(FormatTemplate("\\ \\", {12}), std::invalid_argument);
}

}  // namespace
}  // namespace mxv
