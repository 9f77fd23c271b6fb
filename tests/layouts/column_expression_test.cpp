/*
 * Checks how a column expression line is split into terms and separators and evaluated against one
 * row, and how a multi-line expression is split into lines. RowValue answers field names from a
 * fixed map and echoes $VAR arguments, so each case's expected pieces can be traced by hand from
 * the line and the row.
 */
#include "layouts/column_expression.h"

#include <gtest/gtest.h>

#include <map>

namespace vantprint {
namespace {

struct Case {
  const char* why;
  std::string line;
  std::vector<std::string> expected;
};

// A row: Ann B. Cole with no middle initial on file, a padded code and an empty phone.
std::string RowValue(const ExpressionTerm& term) {
  static const std::map<std::string, std::string> row = {
      {"FIRSTNAME", "Ann"}, {"LASTNAME", "Cole"}, {"MIDDLEINIT", ""},
      {"CODE", " 7 "},      {"PHONE", ""},        {"CITY", "  Leeds  "}};
  // $VAR terms come back in angle brackets so a case shows exactly which argument reached the
  // lookup; "$VAR[ dateHeading ]" gives "<dateHeading>", so the blanks inside the brackets are
  // dropped.
  if (term.name == "$VAR") return "<" + term.argument + ">";
  auto it = row.find(term.name);
  // Any name not in the map gives an empty value, which the NOSUCHFIELD case relies on.
  return it == row.end() ? "" : it->second;
}

TEST(ColumnExpression, PiecesPrintAsTheirSeparatorsSay) {
  const Case cases[] = {
      {"a literal follows its value; the rest of the line is the last term",
       "LASTNAME\", \"FIRSTNAME",
       {"Cole, ", "Ann"}},
      {"blanks end a piece and print after it; an optional empty piece is left out whole",
       "FIRSTNAME (MIDDLEINIT) LASTNAME",
       {"Ann ", "Cole"}},
      {"a field, a blank and an empty optional field print the first value only",
       "FIRSTNAME (PHONE)",
       {"Ann "}},
      {"& joins directly, and a value before & keeps its blanks", "CODE & LASTNAME", {" 7 Cole"}},
      {"blanks at the ends of the line print nothing", "  CITY   ", {"Leeds"}},
      {"a literal with no term before it", "\"Phone: \"PHONE", {"Phone: ", ""}},
      {"a literal after joined values", "FIRSTNAME & LASTNAME \" (lead)\"", {"AnnCole (lead)"}},
      {"$VAR takes its argument from the brackets", "$VAR[ dateHeading ]", {"<dateHeading>"}},
      {"an unknown field is empty", "NOSUCHFIELD", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvaluateExpressionLine(ParseExpressionLine(c.line), RowValue), c.expected) << c.why;
  }
}

TEST(ColumnExpression, OnlyCarriageReturnLineFeedSplitsLines) {
  // The empty text between two CR LF pairs stays as an empty line rather than being dropped.
  EXPECT_EQ(ExpressionLines("NAME\r\n$ADDRESS\r\n\r\nPHONE"),
            (std::vector<std::string>{"NAME", "$ADDRESS", "", "PHONE"}));
  // A lone line feed does not split: "A\nB" stays one line with the line feed inside it.
  EXPECT_EQ(ExpressionLines("A\nB"), (std::vector<std::string>{"A\nB"}));
}

}  // namespace
}  // namespace vantprint
