// Calendar dates and the serial day numbers the project stores (days since 1899-12-30), on the
// proleptic Gregorian calendar.
#pragma once

#include <array>

namespace vantprint {

// The English month names, January first, and weekday names, Sunday first, that the date formats
// and the Jet date functions print.
inline constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<const char*, 7> kDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct CivilDate {
  int year = 0, month = 0, day = 0;
  bool operator==(const CivilDate&) const = default;
};

// The serial day of a date. Months and days out of range carry: month 13 is January of the next
// year, month 0 December of the year before, day 0 the last day of the month before.
long long SerialDayOf(long long year, int month, int day);

// The date of a serial day.
CivilDate CivilOfSerialDay(long long serialDay);

}  // namespace vantprint
