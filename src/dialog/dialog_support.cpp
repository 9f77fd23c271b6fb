#include "dialog/dialog_support.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/value.h"
#include "entry/component.h"

namespace vantprint::dialog {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, long m, long d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

const long kSerialZero = DaysFromCivil(1899, 12, 30);

}  // namespace

std::int32_t NumberOf(const std::string& text) {
  // WIRE(number text): TextToInt32 of entry/number_text.h once it is on main.
  double v = std::nearbyint(Value(text).Number());
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t DayKeyStripID(const std::string& key) {
  size_t tilde = key.find('~');
  return tilde == std::string::npos ? 0 : NumberOf(key.substr(tilde + 1));
}

std::int32_t DayKeySeq(const std::string& key) {
  return NumberOf(key.substr(0, key.find('~')));
}

CivilDate CivilOfSerial(double serial) {
  long z = static_cast<long>(std::floor(serial)) + kSerialZero + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

double SerialOfCivil(int year, int month, int day) {
  // Months outside 1 to 12 carry into the year.
  long y = year + (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
  long m = ((month - 1) % 12 + 12) % 12 + 1;
  return static_cast<double>(DaysFromCivil(y, m, 1) - kSerialZero + day - 1);
}

int WeekdayOfSerial(double serial) {
  // 1899-12-30 was a Saturday.
  long days = static_cast<long>(std::floor(serial));
  return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

int DaysInMonth(int year, int month) {
  return static_cast<int>(SerialOfCivil(year, month + 1, 1) - SerialOfCivil(year, month, 1));
}

double StoredDateSerial(const std::string& stored) {
  // WIRE(date formats): ParseStoredDate of output/ once it is on main.
  if (Trim(stored).empty() || stored.size() < 10) return 0;
  int y = NumberOf(stored.substr(0, 4)), m = NumberOf(stored.substr(5, 2)),
      d = NumberOf(stored.substr(8, 2));
  if (y == 0) return 0;
  return SerialOfCivil(y, m, d);
}

std::string FullDayDate(Component& /*c*/, double serial) {
  // WIRE(date formats): FormatFullDayDate (date format 3) of output/ once it is on main; until
  // then the date shows as yyyy-mm-dd.
  if (serial == 0) return "";
  CivilDate d = CivilOfSerial(serial);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string FullDayDateOfStored(Component& c, const std::string& stored) {
  if (Trim(stored).empty()) return "";
  return FullDayDate(c, StoredDateSerial(stored));
}

std::string MonthYearText(Component& /*c*/, int year, int month) {
  // WIRE(date formats): the date formatter with "mmmm yyyy" once it is on main.
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  return std::string(kMonths[(month - 1) % 12]) + " " + std::to_string(year);
}

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace vantprint::dialog
