/*
 * Splits a column expression into lines, reads each line into pieces of terms with the literal or
 * blanks printed after them, and turns the pieces into the texts to print. ExpressionLines comes
 * first, ParseExpressionLine reads one line and uses ReadTerm for each term, and
 * EvaluateExpressionLine takes the parsed pieces and a callback that answers each term's raw
 * value. Parsing and evaluation share only the ExpressionPiece list, so one parsed line can be
 * evaluated again with a different callback.
 */
#include "layouts/column_expression.h"

#include "layouts/row_values.h"

namespace vantprint {

namespace {

// A term as written: "(NAME)" makes the piece optional; "$TERM[argument]" splits.
ExpressionTerm ReadTerm(std::string text, bool joined, bool& optional) {
  // The optional flag belongs to the piece, not the term: once any term of a piece is in
  // parentheses, the whole piece is optional.
  ExpressionTerm term;
  term.joined = joined;
  text = TrimBlanks(text);
  // The size check keeps a lone "(" from being stripped; "(CAST2)" gives the name "CAST2" and
  // marks the piece optional.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    optional = true;
    text = TrimBlanks(text.substr(1, text.size() - 2));
  }
  size_t bracket = text.find('[');
  // Only a term that starts with "$" and holds "[" splits: "$VAR[ dateHeading ]" gives the name
  // "$VAR" and the argument "dateHeading". Without a closing "]", the rest of the text is the
  // argument.
  if (!text.empty() && text[0] == '$' && bracket != std::string::npos) {
    std::string argument = TrimBlanks(text.substr(bracket + 1));
    if (!argument.empty() && argument.back() == ']') argument.pop_back();
    term.argument = TrimBlanks(argument);
    text = text.substr(0, bracket);
  }
  term.name = TrimBlanks(text);
  return term;
}

}  // namespace

// A bare LF stays inside its line. An empty expression gives one empty line, and a trailing CR LF
// gives an empty last line.
std::vector<std::string> ExpressionLines(const std::string& expression) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at = expression.find("\r\n"); at != std::string::npos;
       at = expression.find("\r\n", from)) {
    lines.push_back(expression.substr(from, at - from));
    from = at + 2;
  }
  lines.push_back(expression.substr(from));
  return lines;
}

std::vector<ExpressionPiece> ParseExpressionLine(const std::string& line) {
  std::vector<ExpressionPiece> pieces;
  ExpressionPiece piece;
  // finish drops a piece with no terms and no literal, so a line of blanks gives no pieces.
  auto finish = [&] {
    if (!piece.terms.empty() || !piece.after.empty()) pieces.push_back(piece);
    piece = ExpressionPiece{};
  };
  std::string rest = line;
  while (true) {
    size_t start = rest.find_first_not_of(' ');
    if (start == std::string::npos) break;
    rest = rest.substr(start);
    // The argument of a "$TERM[...]" may hold blanks: separators are looked for after it.
    size_t scan = 0;
    // The "$" must come before "[" and "[" before the first separator; scanning then starts at
    // "]", so "$VAR[a b]" is not split at its blank.
    size_t open = rest.find('[');
    size_t firstSeparator = rest.find_first_of("\"& ");
    if (rest.find('$') < open && open != std::string::npos &&
        (firstSeparator == std::string::npos || open < firstSeparator)) {
      size_t close = rest.find(']', open);
      if (close != std::string::npos) scan = close;
    }
    size_t quote = rest.find('"', scan);
    size_t amp = rest.find('&', scan);
    size_t blank = rest.find(' ', scan);
    size_t sep = std::min({quote, amp, blank});
    // Blanks before "&" or a quote belong to that separator.
    if (sep != std::string::npos && sep == blank) {
      size_t next = rest.find_first_not_of(' ', blank);
      if (next != std::string::npos && (rest[next] == '&' || rest[next] == '"')) {
        sep = next;
        (rest[next] == '&' ? amp : quote) = next;
      }
    }
    if (sep == std::string::npos) {
      piece.terms.push_back(ReadTerm(rest, false, piece.optional));
      break;
    }
    std::string before = rest.substr(0, sep);
    // An unclosed quote takes the rest of the line as the literal and ends the line.
    if (sep == quote) {
      if (!TrimBlanks(before).empty())
        piece.terms.push_back(ReadTerm(before, false, piece.optional));
      size_t close = rest.find('"', quote + 1);
      piece.after = rest.substr(quote + 1,
                                close == std::string::npos ? std::string::npos : close - quote - 1);
      finish();
      rest = close == std::string::npos ? std::string() : rest.substr(close + 1);
    } else if (sep == amp) {
      // The term before "&" is marked joined, so its value is not trimmed; the piece stays open
      // for the next term.
      piece.terms.push_back(ReadTerm(before, true, piece.optional));
      rest = rest.substr(amp + 1);
    } else {
      // For "A   B", piece A gets "   " as its after text and B starts a new piece.
      size_t after = rest.find_first_not_of(' ', blank);
      piece.terms.push_back(ReadTerm(before, false, piece.optional));
      piece.after =
          rest.substr(blank, after == std::string::npos ? std::string::npos : after - blank);
      finish();
      rest = after == std::string::npos ? std::string() : rest.substr(after);
      // Blanks at the end of the line print nothing after the last value.
      if (rest.empty()) pieces.back().after.clear();
    }
  }
  // Closes a piece left open after "&" or after the last term of the line.
  finish();
  return pieces;
}

std::vector<std::string> EvaluateExpressionLine(
    const std::vector<ExpressionPiece>& pieces,
    const std::function<std::string(const ExpressionTerm&)>& value) {
  std::vector<std::string> texts;
  for (const ExpressionPiece& piece : pieces) {
    std::string values;
    for (const ExpressionTerm& term : piece.terms) {
      std::string v = value(term);
      // For "A & B" with values "x " and " y", the text is "x y": A is kept as is and B is
      // trimmed.
      values += term.joined ? v : TrimBlanks(v);
    }
    // The blank test runs on the joined values, so an optional piece prints if any of its terms
    // has a non-blank value.
    if (piece.optional && TrimBlanks(values).empty()) continue;
    texts.push_back(values + piece.after);
  }
  return texts;
}

}  // namespace vantprint
