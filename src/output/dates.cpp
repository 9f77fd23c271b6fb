#include "output/dates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vantprint {

namespace {

// Whole days and seconds of the day of a serial; the time is the fraction's magnitude, also before
// day 0, and a time that rounds to midnight belongs to the next day.
void Split(DateSerial d, long long& days, long& seconds) {
  // A serial from outside (a stored number, a typed-in value) may be anything: one that is no
  // number or lies beyond any calendar is held at the edge of what the arithmetic below can take.
  constexpr double kFarthestDay = 1e11;
  if (!std::isfinite(d.days)) d.days = 0;
  d.days = std::clamp(d.days, -kFarthestDay, kFarthestDay);
  double whole = std::trunc(d.days);
  seconds = std::lround(std::fabs(d.days - whole) * 86400.0);
  days = static_cast<long long>(whole);
  if (seconds >= 86400) {
    seconds -= 86400;
    days += d.days < 0 ? -1 : 1;
  }
}

bool ToInt16(double v, int& out) {
  double r = RoundHalfEven(v);
  if (r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max()) return false;
  out = static_cast<int>(r);
  return true;
}

}  // namespace

DateSerial DateFromParts(int year, int month, int day) {
  return DateSerial{static_cast<double>(SerialDayOf(year, month, day))};
}

DateSerial SerialOf(const std::tm& moment) {
  DateSerial d = DateFromParts(moment.tm_year + 1900, moment.tm_mon + 1, moment.tm_mday);
  d.days += (moment.tm_hour * 3600 + moment.tm_min * 60 + moment.tm_sec) / 86400.0;
  return d;
}

CivilDate CivilOf(DateSerial d) {
  long long days;
  long seconds;
  Split(d, days, seconds);
  return CivilOfSerialDay(days);
}

TimeOfDay TimeOf(DateSerial d) {
  long long days;
  long seconds;
  Split(d, days, seconds);
  return TimeOfDay{static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                   static_cast<int>(seconds % 60)};
}

int WeekdayOf(DateSerial d) {
  long long days;
  long seconds;
  Split(d, days, seconds);
  // Serial 0 (1899-12-30) was a Saturday.
  return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

DateSerial ParseStoredDate(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return DateSerial{0};
  std::size_t last = text.find_last_not_of(" \t");
  text = text.substr(first, last - first + 1);
  int year = 0, month = 0, day = 0;
  if (!ToInt16(LeadingNumber(text.substr(0, 4)), year)) return DateSerial{0};
  if (!ToInt16(LeadingNumber(text.size() > 5 ? text.substr(5, 2) : ""), month))
    return DateSerial{0};
  if (!ToInt16(LeadingNumber(text.size() >= 2 ? text.substr(text.size() - 2) : text), day))
    return DateSerial{0};
  DateSerial d = DateFromParts(year, month, day);
  CivilDate c = CivilOf(d);
  if (year < 100 || c.year < 100 || c.year > 9999) return DateSerial{0};
  return d;
}

std::string MakeStoredDate(int year, int month, int day) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

std::string StoredDateFromValue(DateSerial d) {
  CivilDate c = CivilOf(d);
  return MakeStoredDate(c.year, c.month, c.day);
}

std::string TodayStoredDate(const Clock& clock) {
  return StoredDateFromValue(SerialOf(clock.Now()));
}

}  // namespace vantprint
