// Formatting of numbers and dates by format name or pattern, always in English and with "." and ","
// whatever the machine's locale.
//
// Number formats: the names "General Number", "Standard" (#,##0.00), "Fixed" (0.00), "Currency",
// "Percent", and patterns of 0 (digit, kept), # (digit, dropped when not significant), "." , ","
// between digit placeholders (thousands), "%", literal text in quotes or after "\", and up to three
// sections "positive;negative;zero". Rounding is to the nearest, halves away from zero, on the
// number's fifteen significant digits.
//
// Date formats: the names "General Date", "Long Date", "Medium Date" (dd-mmm-yy), "Short Date",
// "Long Time", "Medium Time" (hh:mm AM/PM), "Short Time", and patterns of d, dd, ddd (Sun),
// dddd (Sunday), m, mm, mmm (Jan), mmmm (January), yy, yyyy, y (day of the year), h, hh, n, nn
// (minutes; m and mm too right after an hour or before seconds), s, ss, and AM/PM, am/pm, A/P,
// a/p (twelve-hour clock). Every other character is copied; text in quotes or after "\" is literal.
#pragma once

#include <string>
#include <string_view>

#include "data/value.h"

namespace vantprint {

std::string FormatNumber(double v, std::string_view format);
std::string FormatDate(DateSerial d, std::string_view format);

// A value by a number or a date format, whichever the format is: Null gives "", a date under a
// number format gives its serial, a number under a date format is read as a serial, text that is a
// number is formatted as one and other text comes back unchanged. An empty format gives the
// value's own text.
std::string FormatValue(const Value& v, std::string_view format);

// True for the date format names and for patterns that hold date or time tokens and no digit
// placeholder.
bool IsDateFormat(std::string_view format);

}  // namespace vantprint
