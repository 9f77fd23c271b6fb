/*
 * Reads the text of Jet #date# literals into date serials and does the day, time and week
 * arithmetic that the date functions share. ParseDateLiteral splits the text into words and reads
 * a trailing time with ReadTime. It splits the remaining words into Parts at / - . and hands them
 * to ReadDate, which picks the order, checks the date with ValidDate and leaves DateSerialOf to
 * build the serial. MomentOf and SerialOf convert between a serial and a day plus seconds, with
 * the time counting forward from midnight even for negative serials. WeekdayOf and WeekOfYear
 * number days and weeks from a chosen first day and first-week rule.
 */
#include "data/jet_date.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/civil_date.h"
#include "data/jet_lexer.h"
#include "data/jet_sql.h"

namespace vantprint {

namespace {}  // namespace

double DateSerialOf(int year, int month, int day, int hour, int minute, int second) {
  // Months out of 1..12 carry into the year and days out of the month carry into the next, as
  // a date built from parts does.
  long long days = SerialDayOf(year, month, day);
  double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Before 1899-12-30 the time of day still counts away from zero: -1.25 is 1899-12-29 6:00.
  return days < 0 ? static_cast<double>(days) - time : static_cast<double>(days) + time;
}

namespace jet {

namespace {

// One date piece between separators: its text is kept for month names and for length checks
// (two-digit years, three-digit year-first dates), and its value is set when it is all digits.
struct Part {
  std::string text;
  bool numeric = false;
  int value = 0;
};

int MonthOfName(std::string_view word) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  std::string upper = Upper(word);
  // At least three letters are needed, and a prefix matches only at three letters, in full, or as
  // SEPT: "Mar" and "March" give 3 and "Sept" gives 9, while "Marc" and "Ma" give 0.
  if (upper.size() < 3) return 0;
  for (size_t i = 0; i < kMonths.size(); ++i) {
    if (kMonths[i].substr(0, upper.size()) == upper &&
        (upper.size() == 3 || upper.size() == kMonths[i].size() || upper == "SEPT")) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

bool AllDigits(std::string_view s) {
  // Nine digits at most, so std::stoi on a piece stays within an int.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int FullYear(const Part& p) {
  // Only a year written with one or two digits is widened: "29" is 2029 and "30" is 1930, while
  // "0030" stays year 30 and then fails ValidDate.
  if (p.text.size() <= 2) return p.value < 30 ? 2000 + p.value : 1900 + p.value;
  return p.value;
}

bool ValidDate(int y, int m, int d) {
  // February is listed with 29 days, and the leap rule below refuses the 29th in a common year:
  // 2/29/2028 passes and 2/29/2027 fails.
  static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1]) return false;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m != 2 || d <= 28 || leap;
}

// h[:mm[:ss]] with an optional AM/PM (attached or as the next word); fills seconds of the day.
bool ReadTime(std::string_view clock, std::string_view meridiem, int& seconds) {
  std::string upperMeridiem = Upper(meridiem);
  if (upperMeridiem.empty()) {
    // With no separate AM/PM word, a suffix on the clock is peeled off; AM and PM are tried before
    // A and P, so "7:30PM" loses both letters.
    for (std::string_view suffix : {"AM", "PM", "A", "P"}) {
      std::string upperClock = Upper(clock);
      if (upperClock.size() > suffix.size() &&
          upperClock.compare(upperClock.size() - suffix.size(), suffix.size(), suffix) == 0) {
        upperMeridiem = suffix;
        clock = clock.substr(0, clock.size() - suffix.size());
        break;
      }
    }
  }
  if (!upperMeridiem.empty() && upperMeridiem != "AM" && upperMeridiem != "PM" &&
      upperMeridiem != "A" && upperMeridiem != "P") {
    return false;
  }
  std::array<int, 3> hms = {0, 0, 0};
  size_t field = 0, start = 0;
  while (true) {
    size_t colon = clock.find(':', start);
    std::string_view piece =
        clock.substr(start, colon == std::string_view::npos ? colon : colon - start);
    // Each field must be one or two digits and at most three fields are taken, so "007:30" and
    // "7:30:15:00" fail.
    if (field >= hms.size() || !AllDigits(piece) || piece.size() > 2) return false;
    hms[field++] = std::stoi(std::string(piece));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (field == 1 && upperMeridiem.empty()) return false;  // a bare number is not a time
  int h = hms[0];
  if (!upperMeridiem.empty()) {
    // With AM or PM the hour must be 1 to 12; 12 AM becomes 0 and 12 PM stays 12, so "12:15 AM" is
    // 15 minutes after midnight.
    if (h < 1 || h > 12) return false;
    h %= 12;
    if (upperMeridiem[0] == 'P') h += 12;
  }
  if (h > 23 || hms[1] > 59 || hms[2] > 59) return false;
  seconds = h * 3600 + hms[1] * 60 + hms[2];
  return true;
}

bool ReadDate(const std::vector<Part>& parts, int& y, int& m, int& d) {
  // Exactly three parts are needed, so a date missing its year, or one with extra pieces, gives
  // nothing.
  if (parts.size() != 3) return false;
  const Part &a = parts[0], &b = parts[1], &c = parts[2];
  int monthA = a.numeric ? 0 : MonthOfName(a.text);
  int monthB = b.numeric ? 0 : MonthOfName(b.text);
  if (a.numeric && b.numeric && c.numeric) {
    // A first part of three or more digits makes the date year-first; otherwise numeric dates are
    // month-first, so "3/1/2027" is March 1.
    if (a.text.size() >= 3) {  // 2027-03-01
      y = a.value, m = b.value, d = c.value;
    } else {  // 3/1/2027
      m = a.value, d = b.value, y = FullYear(c);
    }
  } else if (monthA && b.numeric && c.numeric) {  // March 1, 2027
    m = monthA, d = b.value, y = FullYear(c);
  } else if (a.numeric && monthB && c.numeric) {  // 1-Mar-2027
    d = a.value, m = monthB, y = FullYear(c);
  } else {
    return false;
  }
  return ValidDate(y, m, d);
}

// The first day of week 1 of a year.
long long FirstWeekStart(long long year, int firstDay, int firstWeek) {
  long long jan1 = SerialDayOf(year, 1, 1);
  int weekday = WeekdayOf(jan1, firstDay);
  // The count backs up from January 1 to the first day of its week. Rule 2 moves on a week when
  // fewer than four days of that week fall in the year, and rule 3 does so when January 1 is not
  // itself a first day. For example, a Thursday January 1 with Sunday first has weekday 5, and 8 -
  // 5 = 3 days, so rule 2 moves on a week.
  long long start = jan1 - (weekday - 1);
  if (firstWeek == 2 && 8 - weekday < 4) start += 7;
  if (firstWeek == 3 && weekday != 1) start += 7;
  return start;
}

}  // namespace

Moment MomentOf(double serial) {
  // For a negative serial the whole day is truncated toward zero, so the fraction counts forward
  // from midnight: -1.25 gives day -1 and 21600 seconds.
  double whole = serial < 0 ? std::trunc(serial) : std::floor(serial);
  long long seconds = std::llround(std::fabs(serial - whole) * 86400.0);
  // Rounding to the second can reach 86400 just before midnight; the value is held at 86399 rather
  // than carried into the next day.
  if (seconds >= 86400) seconds = 86399;
  return {static_cast<long long>(whole), static_cast<int>(seconds)};
}

double SerialOf(long long day, long long seconds) {
  // Floor division lets negative seconds borrow from the day: day 5 with -3600 seconds gives a
  // carry of -1, so day 4 and 82800 seconds.
  long long carry = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  day += carry;
  seconds -= carry * 86400;
  double time = static_cast<double>(seconds) / 86400.0;
  // Negative days subtract the time, so that MomentOf reads the same day and seconds back.
  return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

int WeekdayOf(long long day, int firstDay) {
  // The formula puts serial day 0 at 6 (Saturday), and the second modulo keeps negative days in
  // 0..6.
  int sunday = static_cast<int>(((day + 6) % 7 + 7) % 7);  // 0 Sunday ... 6 Saturday
  // A firstDay outside 1 to 7, 0 included, counts from Sunday; with firstDay 2, a Monday gives 1
  // and a Sunday gives 7.
  int first = firstDay < 1 || firstDay > 7 ? 0 : firstDay - 1;
  return (sunday - first + 7) % 7 + 1;
}

int WeekOfYear(long long day, int firstDay, int firstWeek) {
  long long year = CivilOfSerialDay(day).year;
  long long start = FirstWeekStart(year, firstDay, firstWeek);
  // A day before its year's week 1 is counted from the previous year's week 1 instead.
  if (day < start) start = FirstWeekStart(year - 1, firstDay, firstWeek);
  return static_cast<int>((day - start) / 7 + 1);
}

std::optional<double> ParseDateLiteral(std::string_view text) {
  // Words split at blanks and commas; the date's own separators (/ - .) split it further.
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    // Only blanks, commas and tabs split words; other whitespace stays inside a word.
    if (c == ' ' || c == ',' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  if (words.empty()) return std::nullopt;

  int seconds = 0;
  bool hasTime = false;
  size_t timeAt = words.size();
  for (size_t i = 0; i < words.size(); ++i) {
    bool clockLike = words[i].find(':') != std::string::npos;
    // An all-digit word followed by AM or PM is a time even without a colon, so "7 PM" reads as
    // 7:00 PM.
    bool hourWithMeridiem = i + 1 < words.size() && AllDigits(words[i]) &&
                            (Upper(words[i + 1]) == "AM" || Upper(words[i + 1]) == "PM");
    if (clockLike || hourWithMeridiem) {
      std::string_view meridiem = i + 1 < words.size() ? std::string_view(words[i + 1]) : "";
      bool meridiemWord = Upper(meridiem) == "AM" || Upper(meridiem) == "PM";
      if (!ReadTime(words[i], meridiemWord ? meridiem : "", seconds)) return std::nullopt;
      // The time must be the last word, or the last before its AM/PM word, so "7:00 PM 3/1/2027"
      // gives nothing.
      if (i + (meridiemWord ? 2 : 1) != words.size()) return std::nullopt;  // time comes last
      hasTime = true;
      timeAt = i;
      break;
    }
  }

  std::vector<Part> parts;
  for (size_t i = 0; i < timeAt; ++i) {
    std::string_view w = words[i];
    size_t start = 0;
    while (start <= w.size()) {
      size_t sep = w.find_first_of("/-.", start);
      std::string_view piece = w.substr(start, sep == std::string_view::npos ? sep : sep - start);
      // A leading, trailing or doubled separator leaves an empty piece, which refuses the whole
      // text: "3//2027" and "3/1/" give nothing.
      if (piece.empty()) return std::nullopt;
      Part p;
      p.text = std::string(piece);
      p.numeric = AllDigits(piece);
      if (p.numeric) p.value = std::stoi(p.text);
      parts.push_back(p);
      if (sep == std::string_view::npos) break;
      start = sep + 1;
    }
  }
  if (parts.empty()) {
    if (!hasTime) return std::nullopt;
    // A time alone is a fraction of day 0: "7:30 AM" is 27000 seconds, 0.3125.
    return seconds / 86400.0;
  }
  int y = 0, m = 0, d = 0;
  if (!ReadDate(parts, y, m, d)) return std::nullopt;
  return DateSerialOf(y, m, d, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace jet

}  // namespace vantprint
