/*
 * Converts between calendar dates and serial days from 1899-12-30. It shifts to days from
 * 1970-01-01 and uses the era-based civil algorithms, with 400-year eras of 146097 days and years
 * starting in March.
 */
#include "data/civil_date.h"

namespace vantprint {

namespace {

// Days from 1970-01-01 back to 1899-12-30.
constexpr long long kSerialDayOf1970 = 25569;

}  // namespace

// Howard Hinnant's days-from-civil, counted from 1970-01-01 and moved to the serial's origin.
long long SerialDayOf(long long year, int month, int day) {
  // Floors the month into 0..11 with a carry. Month 0 gives m 11 and carry -1; month 13 gives m 0
  // and carry 1.
  long long carry = (month - 1) / 12;
  int m = (month - 1) % 12;
  if (m < 0) {
    m += 12;
    --carry;
  }
  long long y = year + carry;
  ++m;
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The day is added last and unchecked, so day 0 falls back a day. For 1970-01-01 the era terms
  // sum to 719468, giving serial 25569.
  return era * 146097 + doe - 719468 + kSerialDayOf1970 + (day - 1);
}

// Howard Hinnant's civil-from-days.
CivilDate CivilOfSerialDay(long long serialDay) {
  long long z = serialDay - kSerialDayOf1970 + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  CivilDate c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
  return c;
}

}  // namespace vantprint
