// Jet's Format(value, format) for the formats queries use: numbers, date serials and texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantprint::jet {

// What Format is given: Null, a number (or date serial), or a text.
struct FormatInput {
  enum class Kind { Null, Number, Text } kind = Kind::Null;
  double number = 0;
  std::string text;
};

// Format(value, format, firstDay, firstWeek) as a query sees it. A format of text (with @ & < >
// or !) lays out the value's text; a date format a date serial; any other a number. A text that
// is not a number comes back as it is under a number or date format. Null gives the text format's
// second section, or a number format's fourth; without one, nothing (Null). An empty text gives
// the text format's second section.
std::optional<std::string> FormatValue(const FormatInput& value, std::string_view format,
                                       int firstDay = 1, int firstWeek = 1);

// True for "Yes/No", "True/False" and "On/Off", in any case.
bool IsBooleanFormat(std::string_view format);

// True when the format lays out a text: @ and & placeholders, < (lower case), > (upper case),
// ! (fill from the left), outside quotes and without 0 or # digit places.
bool IsTextFormat(std::string_view format);

// A text laid out by a text format's section: each @ takes a character or gives a blank, each &
// a character or nothing; they fill from the right (from the left after !), and characters left
// over stand before the first placeholder (after the last one when filling from the left).
std::string FormatText(std::string_view text, std::string_view section);

// True when the format lays out a date or time: a named date format ("Short Date", "Long Time",
// ...) or one made of y m d h n s parts without 0 or # digit places.
bool IsDateFormat(std::string_view format);

// A date serial laid out by a date format: yyyy yy y (day of the year), q (quarter), mmmm mmm mm
// m (minutes right after an hour), dddddd (long date) ddddd (short date) dddd ddd dd d, w (day
// of the week, 1 is firstDay) ww (week of the year, see WeekOfYear), hh h, nn n, ss s, ttttt
// (long time), AM/PM am/pm A/P a/p AMPM; "text" and \c copied as they are.
std::string FormatDate(double serial, std::string_view format, int firstDay = 1, int firstWeek = 1);

// A number laid out by a number format: 0 and # digit places, one decimal point, a , between
// digit places for thousands, % for a percentage, literal text before and after the digits;
// a second section (after ;) for negative numbers, a third for zero. Named: "General Number",
// "Fixed", "Standard", "Percent", "Currency", "Yes/No", "True/False", "On/Off". Rounds half
// away from zero, as Format does.
std::string FormatNumber(double v, std::string_view format);

}  // namespace vantprint::jet
