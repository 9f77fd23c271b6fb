// Jet's Format(value, format) for the formats queries use: numbers and date serials.
#pragma once

#include <string>
#include <string_view>

namespace vantprint::jet {

// True when the format lays out a date or time: a named date format ("Short Date", "Long Time",
// ...) or one made of y m d h n s parts without 0 or # digit places.
bool IsDateFormat(std::string_view format);

// A date serial laid out by a date format: yyyy yy y, mmmm mmm mm m (minutes right after an
// hour), dddd ddd dd d, hh h, nn n, ss s, AM/PM am/pm A/P a/p; "text" and \c copied as they are.
std::string FormatDate(double serial, std::string_view format);

// A number laid out by a number format: 0 and # digit places, one decimal point, a , between
// digit places for thousands, % for a percentage, literal text before and after the digits;
// a second section (after ;) for negative numbers, a third for zero. Named: "General Number",
// "Fixed", "Standard", "Percent", "Currency", "Yes/No", "True/False", "On/Off". Rounds half
// away from zero, as Format does.
std::string FormatNumber(double v, std::string_view format);

}  // namespace vantprint::jet
