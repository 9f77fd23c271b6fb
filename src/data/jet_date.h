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

// A date serial as its day and the seconds into that day (0..86399, rounded to the second).
// Before 1899-12-30 the fraction still counts forward from midnight: -1.25 is day -1, 6:00.
struct Moment {
  long long day = 0;
  int seconds = 0;
};
Moment MomentOf(double serial);
// The serial of a day and seconds into it; seconds past a day (or below 0) carry into the day.
double SerialOf(long long day, long long seconds);

// The weekday of a serial day, 1 to 7 counted from firstDay (1 Sunday ... 7 Saturday; 0, the
// system's, is Sunday).
int WeekdayOf(long long day, int firstDay);

// The week of the year of a serial day (1 to 54). firstWeek says which week is the first: 1 (or
// 0) the one holding January 1, 2 the first with four days of the year, 3 the first whole week.
// Days before the first week belong to the last week of the year before.
int WeekOfYear(long long day, int firstDay, int firstWeek);

}  // namespace vantprint::jet
