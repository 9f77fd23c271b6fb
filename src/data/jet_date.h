// Reading the #date# literals of Jet SQL.
#pragma once

#include <optional>
#include <string_view>

namespace vantprint::jet {

// The date serial of the text between the # signs: a date (3/1/2027, 2027-03-01, 1-Mar-2027,
// March 1, 2027), a time (7:30 AM, 19:30:15) or both. Month-first for numeric dates, as Jet
// reads them; two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999. Nothing for a text
// that is not a valid date (13/1/2027, 2/30/2027, a missing year).
std::optional<double> ParseDateLiteral(std::string_view text);

}  // namespace vantprint::jet
