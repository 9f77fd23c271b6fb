// The Jet date functions as SQLite functions. Dates are date serials (days since 1899-12-30, the
// time of day the fraction); a text argument is read as a date ("3/1/2027 7:00 PM"). Null in
// gives Null out; an interval or argument out of range fails naming the function.
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "data/civil_date.h"
#include "data/jet_args.h"
#include "data/jet_date.h"
#include "data/jet_lexer.h"
#include "data/jet_sql.h"

namespace vantprint::jet {

namespace {

// The intervals of DateAdd, DateDiff and DatePart.
enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

std::optional<Interval> IntervalOf(sqlite3_context* ctx, sqlite3_value* v, const char* function) {
  std::optional<std::string> text = TextOf(v);
  if (!text) return std::nullopt;
  static constexpr std::array<std::pair<const char*, Interval>, 10> kIntervals = {{
      {"YYYY", Interval::Year},
      {"Q", Interval::Quarter},
      {"M", Interval::Month},
      {"Y", Interval::DayOfYear},
      {"D", Interval::Day},
      {"W", Interval::Weekday},
      {"WW", Interval::Week},
      {"H", Interval::Hour},
      {"N", Interval::Minute},
      {"S", Interval::Second},
  }};
  std::string upper = Upper(*text);
  for (const auto& [name, interval] : kIntervals) {
    if (upper == name) return interval;
  }
  Fail(ctx, function, kInvalidArgument);
  return std::nullopt;
}

// The optional first day of the week (0 to 7) and first week of the year (0 to 3) at argv[at].
bool WeekOptions(sqlite3_context* ctx, int argc, sqlite3_value** argv, int at, const char* function,
                 int& firstDay, int& firstWeek) {
  firstDay = 1, firstWeek = 1;
  if (argc > at && !IsNullArg(argv[at])) {
    auto d = CountOf(ctx, argv[at], function);
    if (!d) return false;
    if (*d < 0 || *d > 7) return Fail(ctx, function, kInvalidArgument), false;
    firstDay = static_cast<int>(*d);
  }
  if (argc > at + 1 && !IsNullArg(argv[at + 1])) {
    auto w = CountOf(ctx, argv[at + 1], function);
    if (!w) return false;
    if (*w < 0 || *w > 3) return Fail(ctx, function, kInvalidArgument), false;
    firstWeek = static_cast<int>(*w);
  }
  return true;
}

// A serial within the dates Jet holds (years 100 to 9999), or a failure.
void ResultDate(sqlite3_context* ctx, double serial, const char* function) {
  static const double kFirst = static_cast<double>(SerialDayOf(100, 1, 1));
  static const double kLast = static_cast<double>(SerialDayOf(10000, 1, 1));
  if (!(serial > kFirst - 1) || !(serial < kLast)) return Fail(ctx, function, kInvalidArgument);
  sqlite3_result_double(ctx, serial);
  sqlite3_result_subtype(ctx, kDateSubtype);
}

long long LinearSeconds(const Moment& m) {
  return m.day * 86400 + m.seconds;
}

long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// DateAdd(interval, number, date): months keep the day where the month has it and take the
// month's last day otherwise (January 31 plus a month is February 28 or 29).
void DateAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto interval = IntervalOf(ctx, argv[0], "DateAdd");
  auto n = CountOf(ctx, argv[1], "DateAdd");
  auto serial = DateOf(ctx, argv[2], "DateAdd");
  if (!interval || !n || !serial) return;
  Moment m = MomentOf(*serial);
  long long months = 0, days = 0, seconds = 0;
  switch (*interval) {
    case Interval::Year:
      months = *n * 12;
      break;
    case Interval::Quarter:
      months = *n * 3;
      break;
    case Interval::Month:
      months = *n;
      break;
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
      days = *n;
      break;
    case Interval::Week:
      days = *n * 7;
      break;
    case Interval::Hour:
      seconds = *n * 3600;
      break;
    case Interval::Minute:
      seconds = *n * 60;
      break;
    case Interval::Second:
      seconds = *n;
      break;
  }
  long long day = m.day + days;
  if (months != 0) {
    CivilDate d = CivilOfSerialDay(m.day);
    long long total = d.year * 12LL + (d.month - 1) + months;
    long long year = FloorDiv(total, 12);
    int month = static_cast<int>(total - year * 12) + 1;
    if (year < 100 || year > 9999) return Fail(ctx, "DateAdd", kInvalidArgument);
    int lastDay = static_cast<int>(SerialDayOf(year, month + 1, 0) - SerialDayOf(year, month, 0));
    day = SerialDayOf(year, month, std::min(d.day, lastDay));
  }
  ResultDate(ctx, SerialOf(day, m.seconds + seconds), "DateAdd");
}

// DateDiff(interval, date1, date2[, first day[, first week]]): the count of interval boundaries
// from date1 to date2, negative when date2 is earlier. "w" counts whole weeks; "ww" counts the
// first days of weeks (Sundays by default) after date1 up to date2.
void DateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto interval = IntervalOf(ctx, argv[0], "DateDiff");
  auto first = DateOf(ctx, argv[1], "DateDiff");
  auto second = DateOf(ctx, argv[2], "DateDiff");
  int firstDay = 1, firstWeek = 1;
  if (!interval || !first || !second) return;
  if (!WeekOptions(ctx, argc, argv, 3, "DateDiff", firstDay, firstWeek)) return;
  Moment a = MomentOf(*first), b = MomentOf(*second);
  CivilDate da = CivilOfSerialDay(a.day), db = CivilOfSerialDay(b.day);
  long long diff = 0;
  switch (*interval) {
    case Interval::Year:
      diff = db.year - da.year;
      break;
    case Interval::Quarter:
      diff = (db.year * 4LL + (db.month - 1) / 3) - (da.year * 4LL + (da.month - 1) / 3);
      break;
    case Interval::Month:
      diff = (db.year * 12LL + db.month) - (da.year * 12LL + da.month);
      break;
    case Interval::DayOfYear:
    case Interval::Day:
      diff = b.day - a.day;
      break;
    case Interval::Weekday:
      diff = (b.day - a.day) / 7;
      break;
    case Interval::Week: {
      long long weekA = a.day - (WeekdayOf(a.day, firstDay) - 1);
      long long weekB = b.day - (WeekdayOf(b.day, firstDay) - 1);
      diff = (weekB - weekA) / 7;
      break;
    }
    case Interval::Hour:
      diff = FloorDiv(LinearSeconds(b), 3600) - FloorDiv(LinearSeconds(a), 3600);
      break;
    case Interval::Minute:
      diff = FloorDiv(LinearSeconds(b), 60) - FloorDiv(LinearSeconds(a), 60);
      break;
    case Interval::Second:
      diff = LinearSeconds(b) - LinearSeconds(a);
      break;
  }
  sqlite3_result_int64(ctx, diff);
}

// The part of a date DatePart, Year, Month, ... give.
long long PartOf(Interval interval, double serial, int firstDay, int firstWeek) {
  Moment m = MomentOf(serial);
  CivilDate d = CivilOfSerialDay(m.day);
  switch (interval) {
    case Interval::Year:
      return d.year;
    case Interval::Quarter:
      return (d.month - 1) / 3 + 1;
    case Interval::Month:
      return d.month;
    case Interval::DayOfYear:
      return m.day - SerialDayOf(d.year, 1, 0);
    case Interval::Day:
      return d.day;
    case Interval::Weekday:
      return WeekdayOf(m.day, firstDay);
    case Interval::Week:
      return WeekOfYear(m.day, firstDay, firstWeek);
    case Interval::Hour:
      return m.seconds / 3600;
    case Interval::Minute:
      return m.seconds / 60 % 60;
    case Interval::Second:
      return m.seconds % 60;
  }
  return 0;
}

void DatePart(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto interval = IntervalOf(ctx, argv[0], "DatePart");
  auto serial = DateOf(ctx, argv[1], "DatePart");
  int firstDay = 1, firstWeek = 1;
  if (!interval || !serial) return;
  if (!WeekOptions(ctx, argc, argv, 2, "DatePart", firstDay, firstWeek)) return;
  sqlite3_result_int64(ctx, PartOf(*interval, *serial, firstDay, firstWeek));
}

template <Interval kPart>
void Part(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  static constexpr const char* kNames[] = {"Year",    "", "Month", "",       "Day",
                                           "Weekday", "", "Hour",  "Minute", "Second"};
  const char* name = kNames[static_cast<int>(kPart)];
  auto serial = DateOf(ctx, argv[0], name);
  int firstDay = 1, firstWeek = 1;
  if (!serial) return;
  if (!WeekOptions(ctx, argc, argv, 1, name, firstDay, firstWeek)) return;
  sqlite3_result_int64(ctx, PartOf(kPart, *serial, firstDay, firstWeek));
}

// DateSerial(year, month, day): months and days out of range carry; years 0 to 29 are 2000 to
// 2029 and 30 to 99 are 1930 to 1999.
void DateSerial(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto year = CountOf(ctx, argv[0], "DateSerial");
  auto month = CountOf(ctx, argv[1], "DateSerial");
  auto day = CountOf(ctx, argv[2], "DateSerial");
  if (!year || !month || !day) return;
  long long y = *year;
  if (y >= 0 && y <= 29) y += 2000;
  if (y >= 30 && y <= 99) y += 1900;
  if (y < 0 || y > 10000 || std::llabs(*month) > 120000 || std::llabs(*day) > 4000000) {
    return Fail(ctx, "DateSerial", kInvalidArgument);
  }
  ResultDate(ctx,
             static_cast<double>(SerialDayOf(y, static_cast<int>(*month), static_cast<int>(*day))),
             "DateSerial");
}

// TimeSerial(hour, minute, second): the time as a fraction of a day; parts out of range carry
// (TimeSerial(0, 90, 0) is 1:30 AM).
void TimeSerial(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto h = CountOf(ctx, argv[0], "TimeSerial");
  auto m = CountOf(ctx, argv[1], "TimeSerial");
  auto s = CountOf(ctx, argv[2], "TimeSerial");
  if (!h || !m || !s) return;
  sqlite3_result_double(ctx, static_cast<double>(*h * 3600 + *m * 60 + *s) / 86400.0);
  sqlite3_result_subtype(ctx, kDateSubtype);
}

// DateValue: the date without its time; TimeValue: the time without its date.
void DateValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto serial = DateOf(ctx, argv[0], "DateValue")) {
    ResultDate(ctx, static_cast<double>(MomentOf(*serial).day), "DateValue");
  }
}

void TimeValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto serial = DateOf(ctx, argv[0], "TimeValue")) {
    sqlite3_result_double(ctx, MomentOf(*serial).seconds / 86400.0);
    sqlite3_result_subtype(ctx, kDateSubtype);
  }
}

// CDate: a date serial of a number or of a text that reads as a date (or a number).
void CDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (auto serial = DateOf(ctx, argv[0], "CDate")) ResultDate(ctx, *serial, "CDate");
}

// WeekdayName(weekday[, abbreviate[, first day]]): weekday 1 is the first day of the week.
void WeekdayName(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto n = CountOf(ctx, argv[0], "WeekdayName");
  std::optional<bool> abbreviate = false;
  if (argc >= 2) abbreviate = TruthOf(ctx, argv[1], "WeekdayName");
  int firstDay = 1, firstWeek = 1;
  if (!n || !abbreviate) return;
  if (!WeekOptions(ctx, argc, argv, 2, "WeekdayName", firstDay, firstWeek)) return;
  if (*n < 1 || *n > 7) return Fail(ctx, "WeekdayName", kInvalidArgument);
  int first = firstDay == 0 ? 0 : firstDay - 1;
  std::string name = kDayNames[static_cast<size_t>((*n - 1 + first) % 7)];
  ResultText(ctx, *abbreviate ? name.substr(0, 3) : name);
}

// MonthName(month[, abbreviate]).
void MonthName(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto n = CountOf(ctx, argv[0], "MonthName");
  std::optional<bool> abbreviate = false;
  if (argc >= 2) abbreviate = TruthOf(ctx, argv[1], "MonthName");
  if (!n || !abbreviate) return;
  if (*n < 1 || *n > 12) return Fail(ctx, "MonthName", kInvalidArgument);
  std::string name = kMonthNames[static_cast<size_t>(*n - 1)];
  ResultText(ctx, *abbreviate ? name.substr(0, 3) : name);
}

struct DateFunction {
  const char* name;
  int argc;
  void (*call)(sqlite3_context*, int, sqlite3_value**);
  bool givesDate = false;
};

constexpr DateFunction kDateFunctions[] = {
    {"DateAdd", 3, DateAdd, true},
    {"DateDiff", 3, DateDiff},
    {"DateDiff", 4, DateDiff},
    {"DateDiff", 5, DateDiff},
    {"DatePart", 2, DatePart},
    {"DatePart", 3, DatePart},
    {"DatePart", 4, DatePart},
    {"DateSerial", 3, DateSerial, true},
    {"TimeSerial", 3, TimeSerial, true},
    {"DateValue", 1, DateValue, true},
    {"TimeValue", 1, TimeValue, true},
    {"CDate", 1, CDate, true},
    {"Year", 1, Part<Interval::Year>},
    {"Month", 1, Part<Interval::Month>},
    {"Day", 1, Part<Interval::Day>},
    {"Hour", 1, Part<Interval::Hour>},
    {"Minute", 1, Part<Interval::Minute>},
    {"Second", 1, Part<Interval::Second>},
    {"Weekday", 1, Part<Interval::Weekday>},
    {"Weekday", 2, Part<Interval::Weekday>},
    {"WeekdayName", 1, WeekdayName},
    {"WeekdayName", 2, WeekdayName},
    {"WeekdayName", 3, WeekdayName},
    {"MonthName", 1, MonthName},
    {"MonthName", 2, MonthName},
};

}  // namespace

void RegisterDateFunctions(sqlite3* db) {
  for (const DateFunction& f : kDateFunctions) {
    RegisterFunction(db, f.name, f.argc, f.call, f.givesDate);
  }
}

}  // namespace vantprint::jet
