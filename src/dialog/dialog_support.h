// Small conversions the dialogs share: numbers read from list keys and launch-record text, and
// the dates they show.
#pragma once

#include <cstdint>
#include <string>

#include "output/dates.h"

namespace vantprint {
struct Component;
}

namespace vantprint::dialog {

// The leading number of the text rounded half to even (blanks ignored, non-numeric text 0).
std::int32_t NumberOf(const std::string& text);

// The number after the "~" of a day key ("SEQ_NUM~STRIPID"), and the one before it.
std::int32_t DayKeyStripID(const std::string& key);
std::int32_t DayKeySeq(const std::string& key);

// A date serial (days since 1899-12-30) in date format 3 ("dddd mmmm d, yyyy" by default); "" when
// it cannot be shown.
std::string FullDayDate(Component& c, double serial);
// A stored date text (yyyy-mm-dd) in date format 3; "" for blank text.
std::string FullDayDateOfStored(Component& c, const std::string& stored);
// The date serial of a stored date text; 0 for blank or unreadable text.
double StoredDateSerial(const std::string& stored);
// The calendar header of a month: "mmmm yyyy".
std::string MonthYearText(int year, int month);

// Calendar arithmetic on date serials.
double SerialOfCivil(int year, int month, int day);
// 0 Sunday to 6 Saturday.
int WeekdayOfSerial(double serial);
int DaysInMonth(int year, int month);

// Trims blanks at both ends.
std::string Trim(const std::string& text);
std::string Upper(std::string text);

}  // namespace vantprint::dialog
