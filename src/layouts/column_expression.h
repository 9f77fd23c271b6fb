// The expression of a detail-body column (its DATAFIELD): lines separated by CR LF, each read left
// to right in pieces of terms and separators.
//   FIELD              the field's value in the current row (trimmed unless "&" follows)
//   A & B              values joined directly
//   A "text"           a literal printed right after the value
//   A B                the blanks between them printed after the value; a new piece starts
//   (A)                the piece prints only when its values are not blank
//   $SPACE, $BUILDNAMEFORWARD, $ADDRESS, $PHONES, $ATTRIBUTEFIRSTSETCALL, $VAR[name]
// At each step the separator is the first of a double quote, "&" or a blank in the rest of the line
// (blanks before the next term are skipped).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantprint {

struct ExpressionTerm {
  std::string name;      // as written, without parentheses and "[argument]"
  std::string argument;  // "$VAR[dateHeading]" gives "dateHeading"
  bool joined = false;   // "&" follows: the next value is joined directly, this one is not trimmed
};

struct ExpressionPiece {
  std::vector<ExpressionTerm> terms;
  std::string after;  // the literal or the blanks printed after the values
  bool optional = false;
};

// The lines of an expression (split at CR LF only).
std::vector<std::string> ExpressionLines(const std::string& expression);

std::vector<ExpressionPiece> ParseExpressionLine(const std::string& line);

// The text of each piece to print, in order; optional pieces whose values are blank are left out.
// value answers a term's value as it stands in the row (the trimming is done here).
std::vector<std::string> EvaluateExpressionLine(
    const std::vector<ExpressionPiece>& pieces,
    const std::function<std::string(const ExpressionTerm&)>& value);

}  // namespace vantprint
