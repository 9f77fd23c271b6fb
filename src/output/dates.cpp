#include "output/dates.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vantprint {

namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr long long kSerialOfUnixEpoch = 25569;

// Day count since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  CivilDate c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(yy + (c.month <= 2));
  return c;
}

// Whole days and seconds of the day of a serial; the time is the fraction's magnitude, also before
// day 0, and a time that rounds to midnight belongs to the next day.
void Split(DateSerial d, long long& days, long& seconds) {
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
  long long y = year + static_cast<long long>(std::floor((month - 1) / 12.0));
  int m = ((month - 1) % 12 + 12) % 12 + 1;
  long long days = DaysFromCivil(y, static_cast<unsigned>(m), 1) + (day - 1);
  return DateSerial{static_cast<double>(days + kSerialOfUnixEpoch)};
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
  return CivilFromDays(days - kSerialOfUnixEpoch);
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
