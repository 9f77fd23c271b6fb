/*
 * Gives a Value its text form and its number. Text dispatches on the variant's kind: reals go
 * through NumberText and dates through DateText, which splits a serial into a civil day and a time
 * of day rounded to the second. Number widens integers, passes reals and date serials through,
 * parses text with strtod and gives 0 for every other kind.
 */
#include "data/value.h"

#include "data/civil_date.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vantprint {

namespace {

std::string DateText(double serial) {
  // A serial that is no number or lies beyond any calendar is held at the edge of what the
  // calendar arithmetic converts, as Format does.
  serial = std::isfinite(serial) ? std::clamp(serial, -1e11, 1e11) : 0;
  double whole = std::floor(serial);
  // Jet keeps the time as the fraction's magnitude even before 1899-12-30.
  double fraction = std::fabs(serial - std::trunc(serial));
  // Negative serials keep the day truncated toward zero and the time as the fraction's magnitude.
  // For example, -1.25 gives day -1 at 6:00:00 AM.
  if (serial < 0) whole = std::trunc(serial);
  const CivilDate date = CivilOfSerialDay(static_cast<long long>(whole));
  const int y = date.year, m = date.month, d = date.day;
  char buf[64];
  // A fraction of 0.5 gives 43200 s, which is 12:00:00 PM. A fraction that rounds up to a full day
  // is held at 86399 s, so it stays on the same day as 11:59:59 PM.
  long seconds = std::lround(fraction * 86400.0);
  if (seconds >= 86400) seconds = 86399;
  if (seconds == 0) {
    std::snprintf(buf, sizeof buf, "%d/%d/%d", m, d, y);
    return buf;
  }
  int h = static_cast<int>(seconds / 3600), mi = static_cast<int>(seconds / 60 % 60),
      s = static_cast<int>(seconds % 60);
  // Hour 0 shows as 12, and hour 13 shows as 1.
  int h12 = h % 12 == 0 ? 12 : h % 12;
  // Day 0 with a time gives the time alone. For example, 0.5 gives "12:00:00 PM", and so does
  // -0.5, whose day truncates to 0.
  if (whole == 0) {
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h12, mi, s, h < 12 ? "AM" : "PM");
  } else {
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", m, d, y, h12, mi, s,
                  h < 12 ? "AM" : "PM");
  }
  return buf;
}

}  // namespace

std::string NumberText(double v) {
  if (std::isnan(v)) return "NaN";
  // Whole values below 1e15 print with no decimals, and -0 prints as "0".
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return std::string(buf) == "-0" ? "0" : buf;
  }
  // Fifteen significant digits, as the customary text form of a double, without exponent for
  // ordinary magnitudes.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string text = buf;
  // For example, 1e20 comes out of %.15g as "1e+20". It is then printed fixed and stripped of its
  // trailing zeros and point, giving "100000000000000000000". Values below 1e-4 keep their
  // exponent form.
  if (text.find('e') != std::string::npos && std::fabs(v) >= 1e-4) {
    std::snprintf(buf, sizeof buf, "%.15f", v);
    text = buf;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

std::string Value::Text() const {
  switch (Kind()) {
    case ValueKind::Null:
      return "";
    case ValueKind::Integer:
      return std::to_string(std::get<std::int64_t>(data_));
    case ValueKind::Real:
      return NumberText(std::get<double>(data_));
    case ValueKind::Text:
      return std::get<std::string>(data_);
    case ValueKind::Date:
      return DateText(std::get<DateSerial>(data_).days);
    case ValueKind::Binary: {
      const Bytes& b = std::get<Bytes>(data_);
      return std::string(b.begin(), b.end());
    }
  }
  return "";
}

double Value::Number() const {
  switch (Kind()) {
    case ValueKind::Integer:
      return static_cast<double>(std::get<std::int64_t>(data_));
    case ValueKind::Real:
      return std::get<double>(data_);
    case ValueKind::Date:
      return std::get<DateSerial>(data_).days;
    case ValueKind::Text: {
      const std::string& t = std::get<std::string>(data_);
      // Only the leading numeric part is read: "12abc" gives 12, and "abc" gives 0.
      return std::strtod(t.c_str(), nullptr);
    }
    default:
      return 0;
  }
}

}  // namespace vantprint
