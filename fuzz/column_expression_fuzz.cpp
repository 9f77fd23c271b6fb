// A layout column's expression (its DATAFIELD), parsed and evaluated against values that echo
// the terms back, so that every path of the printing of pieces runs.
#include "fuzz_input.h"
#include "layouts/column_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantprint;
  const std::string expression(fuzz::Text(data, size));
  for (const std::string& line : ExpressionLines(expression)) {
    const std::vector<ExpressionPiece> pieces = ParseExpressionLine(line);
    EvaluateExpressionLine(pieces, [](const ExpressionTerm& term) {
      return term.name.size() % 3 == 0 ? std::string() : "  " + term.name + term.argument + " ";
    });
  }
  return 0;
}
