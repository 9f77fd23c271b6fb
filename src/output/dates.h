// Dates as the reports handle them: date serials (days since 1899-12-30, the fraction the time of
// day), their calendar parts, and the project's stored text form yyyy-mm-dd (StoredDate).
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "component/number_text.h"
#include "data/civil_date.h"
#include "data/value.h"
#include "vantprint/clock.h"

namespace vantprint {

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
};

// The serial of a calendar date; months and days out of range carry (month 13 is January of the
// next year, day 0 the last day of the month before).
DateSerial DateFromParts(int year, int month, int day);
// The serial of a moment (date and time of day).
DateSerial SerialOf(const std::tm& moment);
// The calendar date of a serial (its whole days; before 1899-12-30 the fraction is still the time).
CivilDate CivilOf(DateSerial d);
// The time of day of a serial, to the nearest second.
TimeOfDay TimeOf(DateSerial d);
// 0 Sunday to 6 Saturday.
int WeekdayOf(DateSerial d);

// The date of a StoredDate text: year from characters 1-4, month from 6-7, day from the last two.
// Blank text, a part that is not a 16-bit number, or a year before 100 or after 9999 give serial 0
// (no date). Never throws.
DateSerial ParseStoredDate(std::string_view text);
// "yyyy-mm-dd" with leading zeros: 2009, 3, 7 gives "2009-03-07".
std::string MakeStoredDate(int year, int month, int day);
std::string StoredDateFromValue(DateSerial d);
std::string TodayStoredDate(const Clock& clock);

}  // namespace vantprint
