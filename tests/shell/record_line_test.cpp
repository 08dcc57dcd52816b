/*
 * Checks both directions of the comma-separated text format: NumberField and QuotedField write
 * single fields, and RecordLineReader takes them back one after another. A reader keeps its place
 * in the contents, so successive calls give successive fields, and std::nullopt stands for a field
 * that is missing or malformed. The last test joins the two directions and expects the same texts
 * back.
 */
#include "shell/record_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mxv {
namespace {

TEST(RecordLine, NumbersAreWrittenInTheirShortestFormWithoutLeadingBlankOrZero) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0.01, ".01"},
                                         {0.015, ".015"},
                                         {1.5, "1.5"},
                                         {2, "2"},
                                         {0, "0"},
                                         {-0.25, "-.25"},
                                         {1234.5, "1234.5"}}) {
    // Only a zero before the point is dropped: -0.25 keeps its sign and becomes "-.25", while 0
    // itself stays "0".
    EXPECT_EQ(NumberField(c.value), c.text) << c.value;
  }
}

TEST(RecordLine, TextsAreQuotedAndAnInnerQuoteIsDoubled) {
  EXPECT_EQ(QuotedField("ACME, Inc."), "\"ACME, Inc.\"");
  EXPECT_EQ(QuotedField(""), "\"\"");
  EXPECT_EQ(QuotedField("The \"Best\" Shop"), "\"The \"\"Best\"\" Shop\"");
}

// Reads every field of the contents as text.
std::vector<std::string> Texts(const std::string& contents) {
  // The loop below stops at the first std::nullopt, so the end of the contents and a malformed
  // field look alike here. The test of the unfinished quote therefore calls the reader directly.
  RecordLineReader reader(contents);
  std::vector<std::string> texts;
  while (std::optional<std::string> text = reader.NextText()) texts.push_back(*text);
  return texts;
}

TEST(RecordLine, FieldsAreSplitAtCommasAndLineEnds) {
  using Texts_ = std::vector<std::string>;
  struct Case {
    const char* contents;
    Texts_ texts;
  };
  for (const Case& c : std::vector<Case>{
           {"\"a\",\"b\",\"c\"\r\n", {"a", "b", "c"}},
           {"\"a\"\r\n\"b\"\r\n\"c\"\r\n", {"a", "b", "c"}},  // one field a line
           {"\"a\"\n\"b\"\n", {"a", "b"}},                    // line feeds alone
           {"\"a, b\",\"c\"", {"a, b", "c"}},                 // a comma inside quotes is text
           {"   \"a\",  \"  b\"", {"a", "  b"}},              // blanks before a field skipped
           {"N,  Y  ,\"\"\r\n", {"N", "Y", ""}},              // unquoted: to the separator
           {"\"a\"junk,\"b\"", {"a", "b"}},                   // after the quote: not the field
           {"\"say \"\"hi\"\"\",\"x\"", {"say \"hi\"", "x"}},  // a doubled quote is one quote
           {"", {}},
       }) {
    EXPECT_EQ(Texts(c.contents), c.texts) << c.contents;
  }
}

TEST(RecordLine, AQuotedFieldWithoutItsClosingQuoteIsNotAField) {
  RecordLineReader reader("\"a\",\"unfinished");
  EXPECT_EQ(reader.NextText(), "a");
  EXPECT_EQ(reader.NextText(), std::nullopt);
}

TEST(RecordLine, ATextFieldKeepsAtMost255Characters) {
  // The 45 characters over the limit must be consumed with their field; otherwise they would turn
  // up in place of "next".
  const std::string contents = QuotedField(std::string(300, 'x')) + ",\"next\"";
  RecordLineReader reader(contents);
  EXPECT_EQ(reader.NextText(), std::string(255, 'x'));
  EXPECT_EQ(reader.NextText(), "next");
}

TEST(RecordLine, ANumberFieldMustBeAPlainDecimalNumber) {
  struct Case {
    const char* contents;
    std::optional<double> number;
  };
  // Blanks around a number are allowed, but the whole field has to be the number: "1.2.3" is
  // refused and not read as 1.2.
  for (const Case& c : std::vector<Case>{{".01\r\n", 0.01},
                                         {"0.015", 0.015},
                                         {"  -2.5 ,", -2.5},
                                         {"3", 3.0},
                                         {"abc", std::nullopt},
                                         {"1.2.3", std::nullopt},
                                         {"\".01\"", std::nullopt},  // quoted: a text
                                         {"", std::nullopt},
                                         {",", std::nullopt}}) {
    // A new reader for each case, so a refused field cannot affect the next one.
    RecordLineReader reader(c.contents);
    EXPECT_EQ(reader.NextNumber(), c.number) << c.contents;
  }
}

TEST(RecordLine, WrittenTextsReadBackWhole) {
  // Texts made of quotes alone are the hard ones: a single quote is written as four, two quotes as
  // six. The outer blanks of the last text survive because they are inside the quotes.
  const std::vector<std::string> texts = {"Smith \"The Plumber\" & Sons", "\"", "\"\"", "a,b",
                                          "", "  padded  "};
  std::string line;
  // An empty line can only mean the first field, since even an empty text adds its two quotes.
  for (const std::string& t : texts) line += (line.empty() ? "" : ",") + QuotedField(t);
  EXPECT_EQ(Texts(line + "\r\n"), texts);
}

}  // namespace
}  // namespace mxv
