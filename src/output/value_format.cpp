/*
 * Turns numbers, dates and text-held numbers into report text following format strings whose named
 * formats (General Number, Currency, Short Date and so on) map to patterns. FormatValue chooses
 * between the date path and the number path with IsDateFormat, which looks at the format's tokens
 * and not at the value. Number patterns are split into positive, negative and zero sections. Each
 * section is read in two passes, one for its shape and one to write its output, and Digits does
 * the decimal rounding on fifteen significant digits. Date patterns are tokenized into runs of
 * letters and literals, which ApplyDatePattern then fills in from the calendar date and time of
 * day.
 */
#include "output/value_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/civil_date.h"
#include "output/dates.h"

namespace vantprint {

namespace {

// ASCII case-insensitive equality of equal-length strings; names of formats are matched through
// it, so "short date" selects the same pattern as "Short Date".
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// --- numbers -------------------------------------------------------------------------------

// The magnitude of v rounded to fracDigits decimals (halves away from zero, on fifteen significant
// digits): the integer digits without leading zeros ("" for 0) and exactly fracDigits fraction
// digits.
void Digits(double v, int fracDigits, std::string& intPart, std::string& fracPart) {
  // Zero, NaN and infinities leave intPart empty and fracPart all zeros, so callers print them as
  // zero.
  intPart.clear();
  fracPart.assign(static_cast<std::size_t>(fracDigits), '0');
  v = std::fabs(v);
  if (v == 0 || !std::isfinite(v)) return;
  // d.dddddddddddddde±x: fifteen significant digits, written the same under every locale.
  char buf[64];
  // Precision 14 in scientific form gives one digit before the point and fourteen after; skipping
  // the point below leaves fifteen mantissa digits.
  auto done = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
  *done.ptr = '\0';
  std::string mantissa;
  const char* e = std::strchr(buf, 'e');
  for (const char* p = buf; p < e; ++p)
    if (*p >= '0' && *p <= '9') mantissa += *p;
  int exponent = std::atoi(e + 1);
  // digits[i] has the place value 10^(exponent - i).
  int intCount = exponent + 1;  // digits before the point (may be <= 0)
  // Place all digits on a grid of intCount' integer and fracDigits fraction positions.
  int lead = std::max(intCount, 0);
  // Example 0.125 with 2 decimals: exponent -1, lead 0, so the grid has 3 slots that receive 1, 2,
  // 5; the 5 is the rounding digit.
  std::vector<int> grid(static_cast<std::size_t>(lead + fracDigits + 1), 0);
  // grid index k has the place value 10^(lead - 1 - k); the extra last slot is the rounding digit.
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    int place = exponent - static_cast<int>(i);
    // With lead = max(exponent + 1, 0), k is never negative; digits whose slot lies past the
    // rounding digit end the loop.
    int k = lead - 1 - place;
    if (k >= 0 && k < static_cast<int>(grid.size())) {
      grid[static_cast<std::size_t>(k)] = mantissa[i] - '0';
    } else if (k >= static_cast<int>(grid.size())) {
      break;
    }
  }
  // Rounding: the first dropped digit decides.
  int dropped = grid.back();
  grid.pop_back();
  // Carry runs left through nines. For 9.995 with 2 decimals the grid 9,9,9 becomes 0,0,0 and a
  // leading 1 is inserted, giving "10" and "00".
  if (dropped >= 5) {
    int k = static_cast<int>(grid.size()) - 1;
    while (k >= 0 && grid[static_cast<std::size_t>(k)] == 9)
      grid[static_cast<std::size_t>(k--)] = 0;
    if (k >= 0) {
      ++grid[static_cast<std::size_t>(k)];
    } else {
      grid.insert(grid.begin(), 1);
      ++lead;
    }
  }
  for (int k = 0; k < lead; ++k)
    intPart += static_cast<char>('0' + grid[static_cast<std::size_t>(k)]);
  // Erases leading zeros; a value below one keeps an empty integer part here, and
  // ApplyNumberPattern pads it back to its minimum digits.
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
  for (int k = 0; k < fracDigits; ++k)
    fracPart[static_cast<std::size_t>(k)] =
        static_cast<char>('0' + grid[static_cast<std::size_t>(lead + k)]);
}

// Puts a comma before each digit that has a multiple of three digits after it: "1234567" becomes
// "1,234,567"; an empty string stays empty.
std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<std::size_t>(i)];
  }
  return out;
}

// Splits a format into its ;-separated sections, quotes and escapes respected.
std::vector<std::string> Sections(std::string_view format) {
  // There is always at least one section, even for an empty format. Quote marks and escapes are
  // kept in the sections, because ApplyNumberPattern reads them again.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char ch = format[i];
    if (ch == '"') quoted = !quoted;
    // An escaped semicolon or quote is copied with its backslash and never splits the section or
    // toggles quoting.
    if (ch == '\\' && i + 1 < format.size()) {
      out.back() += ch;
      out.back() += format[++i];
      continue;
    }
    if (ch == ';' && !quoted) {
      out.emplace_back();
      continue;
    }
    out.back() += ch;
  }
  return out;
}

// One section of a number pattern applied to a magnitude; negative adds a leading "-".
std::string ApplyNumberPattern(const std::string& pattern, double magnitude, bool negative) {
  // A first pass reads the shape: digit placeholders before and after the point, thousands, %.
  int intSlots = 0, fracSlots = 0, intMin = -1, fracMin = 0;
  bool point = false, thousands = false, percent = false;
  int lastFracZero = 0;
  // Quoted text is skipped, and so is the character after a backslash, so literal 0, # or % inside
  // them do not count as placeholders.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char ch = pattern[i];
    if (ch == '"') {
      std::size_t close = pattern.find('"', i + 1);
      i = close == std::string::npos ? pattern.size() : close;
    } else if (ch == '\\') {
      ++i;
    } else if (ch == '0' || ch == '#') {
      if (point) {
        ++fracSlots;
        if (ch == '0') lastFracZero = fracSlots;
      } else {
        // intMin records the first integer '0'. In "#,##0" there are four integer slots and the
        // '0' is at index 3, so at least one integer digit always prints.
        if (ch == '0' && intMin < 0) intMin = intSlots;
        ++intSlots;
      }
    } else if (ch == '.' && !point) {
      point = true;
    } else if (ch == ',' && !point && intSlots > 0) {
      thousands = true;
    } else if (ch == '%') {
      percent = true;
    }
  }
  // Trailing fraction zeros are trimmed only past the last '0' placeholder: "0.0#" prints 1.5 as
  // "1.5" and 1.25 as "1.25".
  fracMin = lastFracZero;
  int minIntDigits = intMin < 0 ? 0 : intSlots - intMin;
  // The scaling comes before rounding, so 0.125 with "0.00%" rounds 12.5 to two decimals and
  // prints "12.50%"; the '%' itself is written by the else branch below.
  if (percent) magnitude *= 100;
  std::string intDigits, fracDigits;
  Digits(magnitude, fracSlots, intDigits, fracDigits);
  // Zero is judged after rounding, so -0.001 with "0.00" prints "0.00" with no minus sign.
  bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
  while (static_cast<int>(intDigits.size()) < minIntDigits)
    intDigits.insert(intDigits.begin(), '0');
  while (static_cast<int>(fracDigits.size()) > fracMin && !fracDigits.empty() &&
         fracDigits.back() == '0')
    fracDigits.pop_back();
  std::string intText = thousands ? Group(intDigits) : intDigits;
  // The second pass writes literals in place; the integer digits go where the integer
  // placeholders are (all at the first one), the fraction digits where theirs are.
  std::string out;
  bool intWritten = false, seenPoint = false;
  std::size_t fracIndex = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char ch = pattern[i];
    if (ch == '"') {
      std::size_t close = pattern.find('"', i + 1);
      out += pattern.substr(i + 1, (close == std::string::npos ? pattern.size() : close) - i - 1);
      i = close == std::string::npos ? pattern.size() : close;
    } else if (ch == '\\') {
      if (i + 1 < pattern.size()) out += pattern[++i];
    } else if (ch == '0' || ch == '#') {
      if (!seenPoint) {
        // The whole grouped integer is written at the first integer placeholder, and later ones
        // write nothing. With "#,##0.00" and 1234.5, "1,234" goes at the first '#'.
        if (!intWritten) out += intText;
        intWritten = true;
      } else if (fracIndex < fracDigits.size()) {
        out += fracDigits[fracIndex++];
      }
    } else if (ch == '.' && !seenPoint) {
      if (!intWritten) out += intText;
      intWritten = true;
      seenPoint = true;
      out += '.';
    } else if (ch == ',' && !seenPoint && intSlots > 0) {
      // A thousands mark, not printed itself.
    } else {
      // Anything that is not a placeholder, point or thousands comma (for example $, parentheses,
      // % or spaces) is copied as written.
      out += ch;
    }
  }
  // The sign goes in front of every literal, so "$0.00" formats -1 as "-$1.00".
  if (negative && !isZero) out.insert(0, "-");
  return out;
}

// NaN and infinities are spelled out, because to_chars would write them in its own lowercase form.
std::string GeneralNumber(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  // Fifteen significant digits, without an exponent for the magnitudes production data holds.
  char buf[400];
  auto done = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::general, 15);
  std::string text(buf, done.ptr);
  // In this range the exponent form appears only when rounding to fifteen digits carries into the
  // next power. 999999999999999.9 writes "1e+15", and that is read back and written as
  // "1000000000000000".
  if (text.find('e') != std::string::npos && std::fabs(v) >= 1e-4 && std::fabs(v) < 1e15) {
    // Rounded to fifteen significant digits first, then written out in full.
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    done = std::to_chars(buf, buf + sizeof buf - 1, rounded, std::chars_format::fixed);
    text.assign(buf, done.ptr);
  }
  // A negative zero would otherwise print with its sign.
  return text == "-0" ? "0" : text;
}

// --- dates ---------------------------------------------------------------------------------

const char* NamedDatePattern(std::string_view name) {
  // Returns nullptr for any name not listed, which callers take to mean the format is a pattern
  // itself.
  if (SameName(name, "Long Date")) return "dddd, mmmm d, yyyy";
  if (SameName(name, "Medium Date")) return "dd-mmm-yy";
  if (SameName(name, "Short Date")) return "m/d/yyyy";
  if (SameName(name, "Long Time")) return "h:nn:ss AM/PM";
  if (SameName(name, "Medium Time")) return "hh:nn AM/PM";
  if (SameName(name, "Short Time")) return "hh:nn";
  return nullptr;
}

// A run of one letter or an am/pm marker; length is the run's size and chooses the output form,
// for example 'm' with length 3 for "Jan".
struct DateToken {
  char kind = 0;  // 'd','m','y','h','n','s','a' (am/pm marker) or 0 (literal)
  int length = 0;
  std::string text;  // literal text, or the am/pm marker's own spelling
};

// Runs of letters are matched without regard to case, so "YYYY" is one 'y' token of length 4, and
// a quote with no closing quote makes the rest of the format literal.
std::vector<DateToken> TokenizeDate(std::string_view f) {
  std::vector<DateToken> tokens;
  auto literal = [&](std::string_view s) {
    // Adjacent literals merge into one token, so the minute test in ApplyDatePattern skips
    // separators in a single step.
    if (tokens.empty() || tokens.back().kind != 0) tokens.push_back({});
    tokens.back().text += s;
  };
  for (std::size_t i = 0; i < f.size();) {
    char ch = f[i];
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ch == '"') {
      std::size_t close = f.find('"', i + 1);
      if (close == std::string_view::npos) close = f.size();
      literal(f.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (ch == '\\') {
      if (i + 1 < f.size()) literal(f.substr(i + 1, 1));
      i += 2;
    } else if (SameName(f.substr(i, 5), "AM/PM")) {
      tokens.push_back({'a', 5, std::string(f.substr(i, 5))});
      i += 5;
    } else if (SameName(f.substr(i, 3), "A/P")) {
      tokens.push_back({'a', 3, std::string(f.substr(i, 3))});
      i += 3;
    } else if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 'n' ||
               lower == 's') {
      std::size_t j = i;
      while (j < f.size() && std::tolower(static_cast<unsigned char>(f[j])) == lower) ++j;
      tokens.push_back({lower, static_cast<int>(j - i), ""});
      i = j;
    } else {
      literal(f.substr(i, 1));
      ++i;
    }
  }
  return tokens;
}

// Pads to at least two digits; larger values print in full, e.g. 2024 stays "2024".
std::string Two(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string ApplyDatePattern(DateSerial d, std::string_view pattern) {
  std::vector<DateToken> tokens = TokenizeDate(pattern);
  // Any marker anywhere in the pattern switches every hour token to the 12-hour clock, where 0 and
  // 12 both print as 12.
  bool twelveHour =
      std::any_of(tokens.begin(), tokens.end(), [](const DateToken& t) { return t.kind == 'a'; });
  CivilDate c = CivilOf(d);
  TimeOfDay t = TimeOf(d);
  int hour = twelveHour ? (t.hour % 12 == 0 ? 12 : t.hour % 12) : t.hour;
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const DateToken& tok = tokens[i];
    char kind = tok.kind;
    // "h:mm" and "mm:ss" print minutes while "mm/dd" prints the month; only the nearest
    // non-literal token on each side is looked at.
    if (kind == 'm' && tok.length <= 2) {
      // Minutes right after an hour or right before seconds.
      auto previous = std::find_if(tokens.rbegin() + static_cast<long>(tokens.size() - i),
                                   tokens.rend(), [](const DateToken& x) { return x.kind != 0; });
      auto next = std::find_if(tokens.begin() + static_cast<long>(i) + 1, tokens.end(),
                               [](const DateToken& x) { return x.kind != 0; });
      if ((previous != tokens.rend() && previous->kind == 'h') ||
          (next != tokens.end() && next->kind == 's'))
        kind = 'n';
    }
    switch (kind) {
      case 0:
        out += tok.text;
        break;
      case 'd':
        // Five d's stand for the short date and six or more for the long date, each formatted by a
        // nested call.
        if (tok.length == 1)
          out += std::to_string(c.day);
        else if (tok.length == 2)
          out += Two(c.day);
        else if (tok.length == 3)
          out += std::string(kDayNames[WeekdayOf(d)]).substr(0, 3);
        else if (tok.length == 4)
          out += kDayNames[WeekdayOf(d)];
        else if (tok.length == 5)
          out += ApplyDatePattern(d, "m/d/yyyy");
        else
          out += ApplyDatePattern(d, "dddd, mmmm d, yyyy");
        break;
      case 'm':
        if (tok.length == 1)
          out += std::to_string(c.month);
        else if (tok.length == 2)
          out += Two(c.month);
        else if (tok.length == 3)
          out += std::string(kMonthNames[c.month - 1]).substr(0, 3);
        else
          out += kMonthNames[c.month - 1];
        break;
      case 'y':
        // One y prints the day of the year, and three y's add the two-digit year after it: 1
        // February 2024 gives "32" and then "3224".
        if (tok.length == 1 || tok.length == 3) {
          DateSerial jan1 = DateFromParts(c.year, 1, 1);
          // From the calendar date the text shows, which stays in range for any serial.
          DateSerial day = DateFromParts(c.year, c.month, c.day);
          int doy = static_cast<int>(day.days - jan1.days) + 1;
          out += std::to_string(doy);
          if (tok.length == 3) out += Two(c.year % 100);
        } else if (tok.length == 2) {
          // The extra +100 and %100 keep negative years at two non-negative digits.
          out += Two(((c.year % 100) + 100) % 100);
        } else {
          char buf[16];
          std::snprintf(buf, sizeof buf, "%04d", c.year);
          out += buf;
        }
        break;
      case 'h':
        out += tok.length == 1 ? std::to_string(hour) : Two(hour);
        break;
      case 'n':
        out += tok.length == 1 ? std::to_string(t.minute) : Two(t.minute);
        break;
      case 's':
        out += tok.length == 1 ? std::to_string(t.second) : Two(t.second);
        break;
      case 'a': {
        bool pm = t.hour >= 12;
        const std::string& s = tok.text;
        // The five-letter marker is printed whole in the case of its first letter. The
        // three-letter one prints its own first or third character, so "a/p" gives "a" or "p".
        if (tok.length == 5) {
          // AM/PM or am/pm: the case of the marker as written.
          bool lowerCase = std::islower(static_cast<unsigned char>(s[0]));
          out += pm ? (lowerCase ? "pm" : "PM") : (lowerCase ? "am" : "AM");
        } else {
          out += pm ? s[2] : s[0];
        }
        break;
      }
    }
  }
  return out;
}

std::string GeneralDate(DateSerial d) {
  // A whole-number serial has no time part and a serial whose integer part is zero has no date
  // part. Serial 0 has neither and prints as a date.
  bool hasDate = std::trunc(d.days) != 0;
  TimeOfDay t = TimeOf(d);
  bool hasTime = t.hour || t.minute || t.second;
  if (hasDate && hasTime) return ApplyDatePattern(d, "m/d/yyyy h:nn:ss AM/PM");
  if (hasTime) return ApplyDatePattern(d, "h:nn:ss AM/PM");
  return ApplyDatePattern(d, "m/d/yyyy");
}

bool IsNumberFormatName(std::string_view f) {
  for (const char* name : {"General Number", "Standard", "Fixed", "Currency", "Percent"})
    if (SameName(f, name)) return true;
  return false;
}

}  // namespace

bool IsDateFormat(std::string_view format) {
  // Named date formats are recognised before the token scan, because their names contain letters
  // that would tokenize as date parts.
  if (SameName(format, "General Date") || NamedDatePattern(format)) return true;
  if (IsNumberFormatName(format)) return false;
  bool dateToken = false;
  for (const DateToken& t : TokenizeDate(format)) {
    if (t.kind != 0) dateToken = true;
    // A literal holding 0 or # marks a number pattern: "#,##0 days" has d, y and s tokens but is
    // not a date format.
    if (t.kind == 0 && t.text.find_first_of("0#") != std::string::npos) return false;
  }
  return dateToken;
}

std::string FormatNumber(double v, std::string_view format) {
  // The named formats expand to patterns and are formatted again through this function.
  if (format.empty() || SameName(format, "General Number")) return GeneralNumber(v);
  if (SameName(format, "Standard")) return FormatNumber(v, "#,##0.00");
  if (SameName(format, "Fixed")) return FormatNumber(v, "0.00");
  if (SameName(format, "Currency")) return FormatNumber(v, "$#,##0.00;($#,##0.00)");
  if (SameName(format, "Percent")) return FormatNumber(v, "0.00%");
  std::vector<std::string> sections = Sections(format);
  // The negative section gets the magnitude with no sign, so parentheses such as the ones in
  // Currency take the place of the minus.
  if (v < 0 && sections.size() >= 2 && !sections[1].empty())
    return ApplyNumberPattern(sections[1], -v, false);
  // The zero section is used only for an exact zero; a value that merely rounds to zero goes
  // through the first section.
  if (v == 0 && sections.size() >= 3 && !sections[2].empty())
    return ApplyNumberPattern(sections[2], 0, false);
  return ApplyNumberPattern(sections[0], std::fabs(v), v < 0);
}

std::string FormatDate(DateSerial d, std::string_view format) {
  // A non-finite serial has no calendar date and prints as nothing.
  if (!std::isfinite(d.days)) return "";
  if (format.empty() || SameName(format, "General Date")) return GeneralDate(d);
  if (const char* pattern = NamedDatePattern(format)) return ApplyDatePattern(d, pattern);
  return ApplyDatePattern(d, format);
}

std::string FormatValue(const Value& v, std::string_view format) {
  if (v.IsNull()) return "";
  if (format.empty()) return v.Text();
  // The format's tokens decide between the paths, so an Integer or Real value under a date format
  // is read as a date serial.
  bool dateFormat = IsDateFormat(format);
  switch (v.Kind()) {
    case ValueKind::Integer:
    case ValueKind::Real:
    case ValueKind::Date:
      return dateFormat ? FormatDate(DateSerial{v.Number()}, format)
                        : FormatNumber(v.Number(), format);
    case ValueKind::Text: {
      const std::string& text = v.TextRef();
      // A number written plainly (blanks around it allowed) is formatted as a number.
      std::size_t first = text.find_first_not_of(" \t");
      std::size_t last = text.find_last_not_of(" \t");
      double number = 0;
      bool numeric = false;
      if (first != std::string::npos) {
        // A leading plus is stepped over by hand, because from_chars accepts a minus sign but not
        // a plus.
        const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
        const char* end = text.data() + last + 1;
        auto parsed = std::from_chars(begin, end, number);
        // The whole trimmed text must parse as one finite number, so "12 kg", "nan" and "inf" are
        // returned unchanged.
        numeric = parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number);
      }
      if (!numeric) return text;
      return dateFormat ? FormatDate(DateSerial{number}, format) : FormatNumber(number, format);
    }
    default:
      return v.Text();
  }
}

}  // namespace vantprint
