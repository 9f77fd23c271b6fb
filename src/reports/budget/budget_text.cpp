/*
 * Thin wrappers that trim text, upper-case it with the jet text helper, and format numbers with
 * FormatNumber's named formats.
 */
#include "reports/budget/budget_text.h"

#include "data/jet_text.h"
#include "output/value_format.h"

namespace vantprint {

std::string TrimmedText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(kBlanks);
  // Empty text, or text made only of blanks, gives an empty string.
  if (first == std::string_view::npos) return "";
  std::size_t last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

std::string UpperCased(std::string_view text) {
  return jet::UpperText(text);
}

std::string MoneyText(double amount) {
  return FormatNumber(amount, "Standard");
}

std::string RateText(double rate) {
  return FormatNumber(rate, "Fixed");
}

std::string QuantityText(double quantity) {
  return FormatNumber(quantity, "General Number");
}

}  // namespace vantprint
