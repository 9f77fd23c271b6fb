// The texts the budget reports print: trimmed and upper-cased names, and amounts in the forms the
// budget pages use.
#pragma once

#include <string>
#include <string_view>

namespace vantprint {

// The text without blanks (spaces, tabs, line breaks) at either end.
std::string TrimmedText(std::string_view text);
// The text in capitals (ASCII and Latin-1 letters).
std::string UpperCased(std::string_view text);
// An amount of money, "Standard" (#,##0.00): totals.
std::string MoneyText(double amount);
// A rate, "Fixed" (0.00).
std::string RateText(double rate);
// A quantity or multiplier as it was entered: 12, 1.5, 0.25.
std::string QuantityText(double quantity);

}  // namespace vantprint
