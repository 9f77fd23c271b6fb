/*
 * Lays out numbers, date serials and texts the way Jet's Format does, choosing the layout by what
 * the format string holds. FormatValue is the entry point: it sends the input to FormatText,
 * FormatDate or FormatNumber according to IsTextFormat and IsDateFormat. Named formats are looked
 * up case-blind in two tables and replaced by their pattern before any parsing. Number formats are
 * split into ;-separated sections, each read into a NumberLayout and then rendered; date formats
 * are walked token by token over runs of one letter, with quoted text and backslash escapes copied
 * as literals.
 */
#include "data/jet_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "data/civil_date.h"
#include "data/jet_date.h"
#include "data/jet_lexer.h"
#include "data/jet_sql.h"
#include "data/jet_text.h"
#include "data/value.h"

namespace vantprint::jet {

namespace {

// A named format and the pattern it stands for; an empty pattern means the value alone decides the
// layout.
struct Named {
  const char* name;
  const char* format;
};
constexpr std::array<Named, 7> kNamedDateFormats = {{
    {"SHORT DATE", "m/d/yyyy"},
    {"MEDIUM DATE", "d-mmm-yy"},
    {"LONG DATE", "dddd, mmmm d, yyyy"},
    {"SHORT TIME", "hh:nn"},
    {"MEDIUM TIME", "hh:nn AM/PM"},
    {"LONG TIME", "h:nn:ss AM/PM"},
    {"GENERAL DATE", ""},  // chosen by the value: see FormatDate
}};
constexpr std::array<Named, 5> kNamedNumberFormats = {{
    {"FIXED", "0.00"},
    {"STANDARD", "#,##0.00"},
    {"PERCENT", "0.00%"},
    {"CURRENCY", "$#,##0.00;($#,##0.00)"},
    {"GENERAL NUMBER", ""},
}};

// Matches the whole format, upper-cased, against each name in the table and returns its pattern,
// or nullptr when no name matches, so a name with an empty pattern still counts as found.
const char* NamedFormat(std::string_view format, const auto& table) {
  std::string upper = Upper(format);
  for (const Named& n : table) {
    if (upper == n.name) return n.format;
  }
  return nullptr;
}

// Counts the run of the letter at i, case-blind by setting the ASCII lower-case bit: "mmMm" from 0
// gives 4. Requires i < s.size(); the result is at least 1.
size_t RunLength(std::string_view s, size_t i) {
  size_t n = 1;
  char lower = static_cast<char>(s[i] | 0x20);
  while (i + n < s.size() && static_cast<char>(s[i + n] | 0x20) == lower) ++n;
  return n;
}

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// The length test comes first so substr never reads past the end; i must be at most s.size().
bool StartsWithNoCase(std::string_view s, size_t i, std::string_view word) {
  return s.size() - i >= word.size() && Upper(s.substr(i, word.size())) == Upper(word);
}

}  // namespace

bool IsBooleanFormat(std::string_view format) {
  std::string upper = Upper(format);
  return upper == "YES/NO" || upper == "TRUE/FALSE" || upper == "ON/OFF";
}

// Named formats decide at once. Otherwise any 0 or # outside quotes makes it a number format, and
// any date letter makes it a date; an unclosed quote ends the scan, so letters after it are not
// seen.
bool IsDateFormat(std::string_view format) {
  if (NamedFormat(format, kNamedDateFormats)) return true;
  if (NamedFormat(format, kNamedNumberFormats) || IsBooleanFormat(format)) return false;
  bool datePart = false;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '"') {
      size_t close = format.find('"', i + 1);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '\\') {
      ++i;
    } else if (c == '0' || c == '#') {
      return false;
    } else if (std::string_view("ymdhnsqwtYMDHNSQWT").find(c) != std::string_view::npos) {
      datePart = true;
    }
  }
  return datePart;
}

std::string FormatDate(double serial, std::string_view format, int firstDay, int firstWeek) {
  if (const char* named = NamedFormat(format, kNamedDateFormats)) {
    format = named;
    if (format.empty()) {  // General Date: the date, the time, or both, as the value holds
      // Example: 2.5 has a day and a time and gets both; 0.25 gets only the time; 45000 gets only
      // the date. Serial 0 has neither and falls to the date.
      bool hasDay = std::trunc(serial) != 0, hasTime = serial != std::trunc(serial);
      format = hasDay && hasTime ? "m/d/yyyy h:nn:ss AM/PM"
               : hasTime         ? "h:nn:ss AM/PM"
                                 : "m/d/yyyy";
    }
  }
  // A serial that is no number or lies beyond any calendar is held at the edge of what the
  // calendar arithmetic takes, never converted out of range.
  serial = std::isfinite(serial) ? std::clamp(serial, -1e11, 1e11) : 0;
  const Moment moment = MomentOf(serial);
  const long long whole = moment.day;
  const CivilDate date = CivilOfSerialDay(whole);
  const int year = date.year, month = date.month, day = date.day;
  const int weekday = WeekdayOf(whole, 1) - 1;  // 0 Sunday, for the names
  // seconds is the time of day, so 45296 seconds gives hour 12, minute 34, second 56.
  const int hour = moment.seconds / 3600, minute = moment.seconds / 60 % 60,
            second = moment.seconds % 60;
  bool twelveHour = false;
  // A marker anywhere in the format switches every hour to the 12-hour clock: hour 0 shows 12 and
  // hour 13 shows 1.
  for (std::string_view marker : {"AM/PM", "A/P", "AMPM"}) {
    for (size_t i = 0; i + marker.size() <= format.size(); ++i) {
      if (StartsWithNoCase(format, i, marker)) twelveHour = true;
    }
  }
  int shownHour = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;

  std::string out;
  bool afterHour = false;  // m right after h means minutes
  // Each pass consumes a quoted text, an escape, an AM/PM marker, one literal byte or a whole run
  // of one letter; the literal paths continue before afterHour is reset, so in "h:m" the m still
  // reads as minutes.
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    char lower = static_cast<char>(c | 0x20);
    if (c == '"') {
      size_t close = format.find('"', i + 1);
      // An unclosed quote takes the rest of the format as literal text.
      if (close == std::string_view::npos) close = format.size();
      out += format.substr(i + 1, close - i - 1);
      i = close + 1;
      continue;
    }
    // A backslash at the very end is no escape and is copied as a literal.
    if (c == '\\' && i + 1 < format.size()) {
      out += format[i + 1];
      i += 2;
      continue;
    }
    if (StartsWithNoCase(format, i, "AM/PM")) {
      // The case of the first letter picks the case of the output: "am/pm" gives am or pm.
      bool upper = format[i] == 'A';
      out += hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
      i += 5;
      continue;
    }
    if (StartsWithNoCase(format, i, "AMPM")) {  // the system's morning and afternoon words
      out += hour < 12 ? "AM" : "PM";
      i += 4;
      continue;
    }
    if (StartsWithNoCase(format, i, "A/P")) {
      bool upper = format[i] == 'A';
      out += hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
      i += 3;
      continue;
    }
    if (StartsWithNoCase(format, i, "ttttt")) {  // the long time
      // Only the fraction of the serial goes in, so the nested call prints just the time.
      out += FormatDate(serial - std::trunc(serial), "h:nn:ss AM/PM", firstDay, firstWeek);
      i += 5;
      continue;
    }
    // Letters with no meaning here, and every byte of a multi-byte UTF-8 character, are copied one
    // byte at a time.
    if (std::string_view("ymdhnsqw").find(lower) == std::string_view::npos || (c & 0x80)) {
      out += c;
      ++i;
      continue;
    }
    size_t n = RunLength(format, i);
    i += n;
    switch (lower) {
      case 'y':
        if (n >= 3) {
          out += std::to_string(year);
        } else if (n == 2) {
          out += TwoDigits(year % 100);
        } else {
          // One y is the day of the year, counted from day 0 of January, so January 1 gives 1.
          out += std::to_string(whole - SerialDayOf(year, 1, 0));
        }
        break;
      case 'm':
        // One or two m right after an h run are minutes; mmm and longer stay month names even
        // after an hour.
        if (afterHour && n <= 2) {
          out += n == 2 ? TwoDigits(minute) : std::to_string(minute);
        } else if (n >= 4) {
          out += kMonthNames[month - 1];
        } else if (n == 3) {
          out += std::string(kMonthNames[month - 1]).substr(0, 3);
        } else {
          out += n == 2 ? TwoDigits(month) : std::to_string(month);
        }
        break;
      case 'd':
        if (n >= 6) {  // the long date
          // Passes the whole day only, so the time part cannot reach the nested layout.
          out += FormatDate(static_cast<double>(whole), "dddd, mmmm d, yyyy", firstDay, firstWeek);
        } else if (n == 5) {  // the short date
          out += FormatDate(static_cast<double>(whole), "m/d/yyyy", firstDay, firstWeek);
        } else if (n == 4) {
          out += kDayNames[weekday];
        } else if (n == 3) {
          out += std::string(kDayNames[weekday]).substr(0, 3);
        } else {
          out += n == 2 ? TwoDigits(day) : std::to_string(day);
        }
        break;
      case 'h':
        out += n >= 2 ? TwoDigits(shownHour) : std::to_string(shownHour);
        break;
      case 'n':
        out += n >= 2 ? TwoDigits(minute) : std::to_string(minute);
        break;
      case 's':
        out += n >= 2 ? TwoDigits(second) : std::to_string(second);
        break;
      case 'q':  // the quarter, once for each q
        for (size_t k = 0; k < n; ++k) out += std::to_string((month - 1) / 3 + 1);
        break;
      case 'w':  // w the day of the week (1 is firstDay), ww the week of the year
        if (n >= 2) {
          out += std::to_string(WeekOfYear(whole, firstDay, firstWeek));
        } else {
          out += std::to_string(WeekdayOf(whole, firstDay));
        }
        break;
    }
    // Only a letter run sets or clears this; quotes, escapes and literals leave it as it was.
    afterHour = lower == 'h';
  }
  return out;
}

namespace {

// What one number section asks for, read once by ReadLayout and rendered by LayOut.
struct NumberLayout {
  std::string prefix, suffix;
  // The count of 0 places before the point: the fewest integer digits shown.
  int integerZeros = 0;
  // The place of the last 0 after the point, the fewest decimals shown: in "0.0#0#" decimalPlaces
  // is 4 and decimalZeros is 3.
  int decimalZeros = 0;
  int decimalPlaces = 0;
  bool point = false, thousands = false, percent = false, digits = false;
};

// Literal text goes to the prefix until the first digit place or point, and to the suffix after. A
// second point, and a comma before any digit place or after the point, are kept as literal text; %
// sets percent and is kept as text too.
NumberLayout ReadLayout(std::string_view section) {
  NumberLayout l;
  bool afterDigits = false;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    std::string literal;
    if (c == '"') {
      size_t close = section.find('"', i + 1);
      if (close == std::string_view::npos) close = section.size();
      literal = std::string(section.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '\\' && i + 1 < section.size()) {
      literal = std::string(1, section[++i]);
    } else if (c == '0' || c == '#') {
      l.digits = true;
      if (!l.suffix.empty()) l.suffix.clear();  // text between digit places is not kept
      if (l.point) {
        ++l.decimalPlaces;
        if (c == '0') l.decimalZeros = l.decimalPlaces;
      } else if (c == '0') {
        ++l.integerZeros;
      }
      afterDigits = true;
      continue;
    } else if (c == '.' && !l.point) {
      l.point = true;
      afterDigits = true;
      continue;
    } else if (c == ',' && l.digits && !l.point) {
      l.thousands = true;
      continue;
    } else {
      if (c == '%') l.percent = true;
      literal = std::string(1, c);
    }
    (afterDigits ? l.suffix : l.prefix) += literal;
  }
  return l;
}

// Splits on ; outside double quotes; a backslash keeps the character after it from toggling the
// quote state. There is always at least one section, and "0;;" gives three, the last two empty.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> out;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '"') quoted = !quoted;
    if (format[i] == '\\') ++i;
    if (!quoted && i < format.size() && format[i] == ';') {
      out.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(format.substr(start));
  return out;
}

std::string LayOut(double magnitude, const NumberLayout& l) {
  if (!l.digits) return l.prefix + l.suffix;
  if (l.percent) magnitude *= 100;
  // Half away from zero; the nudge keeps 1.005 (stored as 1.00499...) rounding up, as it reads.
  double nudged = magnitude + magnitude * 1e-15;
  char buf[512];
  // Rounding to decimalPlaces happens here; trailing zeros are then trimmed back to decimalZeros,
  // so 2.5 under "0.0#" prints "2.50" and keeps "2.5".
  std::snprintf(buf, sizeof buf, "%.*f", l.decimalPlaces, nudged);
  std::string text = buf;
  std::string whole = text, fraction;
  if (size_t dot = text.find('.'); dot != std::string::npos) {
    whole = text.substr(0, dot);
    fraction = text.substr(dot + 1);
  }
  while (static_cast<int>(fraction.size()) > l.decimalZeros && fraction.back() == '0') {
    fraction.pop_back();
  }
  // Without a 0 before the point a whole part of zero vanishes: 0.5 under "#.00" gives ".50".
  if (whole == "0" && l.integerZeros == 0) whole.clear();
  if (static_cast<int>(whole.size()) < l.integerZeros) {
    whole = std::string(static_cast<size_t>(l.integerZeros) - whole.size(), '0') + whole;
  }
  std::string out = l.prefix;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: 1234567 gives
    // 1,234,567.
    if (l.thousands && i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  // The point stays even when every decimal was trimmed: 3 under "0.#" gives "3.".
  if (l.point) out += "." + fraction;
  return out + l.suffix;
}

}  // namespace

// Boolean formats test v against 0. An exact zero takes a non-empty third section and a negative
// number a non-empty second one, both laid out without a sign; otherwise the first section lays
// out the magnitude.
std::string FormatNumber(double v, std::string_view format) {
  std::string upper = Upper(format);
  if (upper == "YES/NO") return v != 0 ? "Yes" : "No";
  if (upper == "TRUE/FALSE") return v != 0 ? "True" : "False";
  if (upper == "ON/OFF") return v != 0 ? "On" : "Off";
  if (const char* named = NamedFormat(format, kNamedNumberFormats)) format = named;
  if (format.empty()) return NumberText(v);
  std::vector<std::string_view> sections = Sections(format);
  if (v == 0 && sections.size() >= 3 && !sections[2].empty()) {
    return LayOut(0, ReadLayout(sections[2]));
  }
  if (v < 0 && sections.size() >= 2 && !sections[1].empty()) {
    return LayOut(-v, ReadLayout(sections[1]));
  }
  NumberLayout layout = ReadLayout(sections[0]);
  std::string text = LayOut(std::fabs(v), layout);
  // The minus is added only when a nonzero digit shows, so -0.001 under "0.00" gives "0.00", not
  // "-0.00".
  if (v < 0 && layout.digits && text.find_first_of("123456789") != std::string::npos) {
    text = "-" + text;
  }
  return text;
}

}  // namespace vantprint::jet

namespace vantprint::jet {

namespace {

// The parts of a format section outside quotes and escapes.
template <typename Visit>
void EachUnquoted(std::string_view section, Visit visit) {
  for (size_t i = 0; i < section.size(); ++i) {
    if (section[i] == '"') {
      size_t close = section.find('"', i + 1);
      // An unclosed quote ends the visit, so nothing after it is seen.
      if (close == std::string_view::npos) return;
      i = close;
    } else if (section[i] == '\\') {
      ++i;
    } else {
      visit(section[i]);
    }
  }
}

// Lower case wins when both flags are set; FormatText clears one when it sets the other, so the
// last < or > in the section decides.
std::u32string CaseOf(std::u32string text, bool lower, bool upper) {
  for (char32_t& c : text) c = lower ? LowerChar(c) : upper ? UpperChar(c) : c;
  return text;
}

}  // namespace

// Only the first section is examined: it must hold a text marker outside quotes and no 0 or #
// digit place.
bool IsTextFormat(std::string_view format) {
  if (IsBooleanFormat(format) || NamedFormat(format, kNamedDateFormats) ||
      NamedFormat(format, kNamedNumberFormats)) {
    return false;
  }
  std::string_view first = Sections(format).front();
  bool text = false, digits = false;
  EachUnquoted(first, [&](char c) {
    if (c == '@' || c == '&' || c == '<' || c == '>' || c == '!') text = true;
    if (c == '0' || c == '#') digits = true;
  });
  return text && !digits;
}

std::string FormatText(std::string_view text, std::string_view section) {
  // The section as pieces: a placeholder (@ or &) or literal text.
  struct Piece {
    char placeholder = 0;
    std::u32string literal;
  };
  std::vector<Piece> pieces;
  bool lower = false, upper = false, fromLeft = false;
  // Builds one piece per placeholder, quoted text, escape or literal character; < > and ! only set
  // flags and add no piece.
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    Piece p;
    if (c == '"') {
      size_t close = section.find('"', i + 1);
      if (close == std::string_view::npos) close = section.size();
      p.literal = Decode(section.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '\\' && i + 1 < section.size()) {
      // Takes the UTF-8 continuation bytes after the escaped lead byte as well, so a multi-byte
      // character stays whole.
      size_t length = 1;
      while (i + 1 + length < section.size() &&
             (static_cast<unsigned char>(section[i + 1 + length]) & 0xC0) == 0x80) {
        ++length;
      }
      p.literal = Decode(section.substr(i + 1, length));
      i += length;
    } else if (c == '@' || c == '&') {
      p.placeholder = c;
    } else if (c == '<') {
      lower = true, upper = false;
      continue;
    } else if (c == '>') {
      upper = true, lower = false;
      continue;
    } else if (c == '!') {
      fromLeft = true;
      continue;
    } else {
      size_t length = 1;
      while (i + length < section.size() &&
             (static_cast<unsigned char>(section[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
      p.literal = Decode(section.substr(i, length));
      i += length - 1;
    }
    pieces.push_back(std::move(p));
  }
  std::u32string chars = CaseOf(Decode(text), lower, upper);
  size_t placeholders = 0;
  for (const Piece& p : pieces) placeholders += p.placeholder ? 1 : 0;
  if (placeholders == 0) {  // only literals and case: the literals, then the text
    std::u32string out;
    for (const Piece& p : pieces) out += p.literal;
    return Encode(out + chars);
  }
  // Which character each placeholder takes: from the right, or from the left after !.
  std::vector<std::u32string> taken(pieces.size());
  // The characters beyond one per placeholder, which the last placeholder reached takes along with
  // its own.
  size_t extra = chars.size() > placeholders ? chars.size() - placeholders : 0;
  if (fromLeft) {
    // Example: "!@@-@" with "12345" fills the placeholders with 1, 2 and 3, and the last one also
    // takes the rest, giving "12-345".
    size_t next = 0, seen = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
      if (!pieces[k].placeholder) continue;
      if (next < chars.size()) taken[k] = chars.substr(next++, 1);
      if (++seen == placeholders && next < chars.size()) taken[k] += chars.substr(next);
      // An empty @ shows a blank, an empty & shows nothing.
      if (taken[k].empty() && pieces[k].placeholder == '@') taken[k] = U" ";
    }
  } else {
    // Example: "@@-@" with "12345" fills the last @ with 5, the middle with 4 and the first with 3
    // plus the extra 12, giving "1234-5"; with "7" it gives "  -7".
    size_t left = chars.size(), seen = 0;
    for (size_t k = pieces.size(); k-- > 0;) {
      if (!pieces[k].placeholder) continue;
      if (left > 0) taken[k] = chars.substr(--left, 1);
      if (++seen == placeholders && extra > 0) taken[k] = chars.substr(0, extra) + taken[k];
      if (taken[k].empty() && pieces[k].placeholder == '@') taken[k] = U" ";
    }
  }
  std::u32string out;
  for (size_t k = 0; k < pieces.size(); ++k)
    out += pieces[k].placeholder ? taken[k] : pieces[k].literal;
  return Encode(out);
}

// A number is known for a Number, or for a Text that parses as one; text is what an empty format
// or an unparsable text gives back.
std::optional<std::string> FormatValue(const FormatInput& value, std::string_view format,
                                       int firstDay, int firstWeek) {
  using Kind = FormatInput::Kind;
  std::optional<double> number;
  if (value.kind == Kind::Number) number = value.number;
  if (value.kind == Kind::Text) number = ParseNumber(value.text);
  std::string text = value.kind == Kind::Number ? NumberText(value.number) : value.text;

  if (format.empty()) {
    if (value.kind == Kind::Null) return std::nullopt;
    return text;
  }
  if (IsTextFormat(format)) {
    std::vector<std::string_view> sections = Sections(format);
    bool blank = value.kind == Kind::Null || (value.kind == Kind::Text && value.text.empty());
    // Null or an empty text takes the second section, laid out with no characters.
    if (blank && sections.size() >= 2) return FormatText("", sections[1]);
    if (value.kind == Kind::Null) return std::nullopt;
    return FormatText(text, sections[0]);
  }
  if (value.kind == Kind::Null) {
    std::vector<std::string_view> sections = Sections(format);
    // Only a number format's fourth section answers Null; a date format gives Null.
    if (sections.size() >= 4 && !IsDateFormat(format)) return FormatNumber(0, sections[3]);
    return std::nullopt;
  }
  // A text that is no number comes back unchanged under a date or number format.
  if (!number) return text;
  if (IsDateFormat(format)) return FormatDate(*number, format, firstDay, firstWeek);
  return FormatNumber(*number, format);
}

}  // namespace vantprint::jet
