/*
 * Answers shoot-day variables by name for one day separator strip in SCD. A recognised name is
 * either counted from the day breaks or cut from the separator's own fields: fixed columns of its
 * NAME record, single characters of FLAGS, the start of DESC, or its location ids. Days are the
 * board separators whose FLAGS begin with "2". DayNumber counts them up to a position, and
 * DaySeparatorPosition walks them in SEQ_NUM order, so both number the days alike. Each recordset
 * is closed once its values are copied.
 */
#include "schedule/shoot_day_variables.h"

#include <array>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/nothing_to_print.h"
#include "component/query_helpers.h"
#include "output/date_formats.h"
#include "schedule/blank_text.h"

namespace vantprint {

namespace {

// A column of the day record: its first character (counted from 1) and width.
struct RecordColumn {
  std::string_view name;
  std::size_t first;
  std::size_t width;
};

// Each column of NAME is 10 characters wide, so SUNRISE, for example, is characters 41 to 50.
constexpr std::array kDayRecord{
    RecordColumn{"DATADATE", 1, 10},    RecordColumn{"CREWCALL", 11, 10},
    RecordColumn{"CREWLVCALL", 21, 10}, RecordColumn{"CREWSHOOTCALL", 31, 10},
    RecordColumn{"SUNRISE", 41, 10},    RecordColumn{"SUNSET", 51, 10},
    RecordColumn{"REHEARSAL", 61, 10},
};

// The day flags and their characters of FLAGS (after the kind in character 1).
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> kDayFlags{
    {{"W", 2}, {"R", 3}, {"S", 4}, {"B", 5}}};

// WEATHER keeps at most this many characters of DESC.
constexpr std::size_t kWeatherLength = 75;

constexpr std::array<std::string_view, 6> kOtherNames{"DATE",    "WEATHER",      "INITLOCID",
                                                      "INITLOC", "INITSUBLOCID", "TOTDAYS"};

// Checked before any query, so an unknown name costs no database read.
bool IsKnownName(const std::string& name) {
  if (name == "DAYNUM") return true;
  for (const auto& column : kDayRecord)
    if (column.name == name) return true;
  for (const auto& flag : kDayFlags)
    if (flag.first == name) return true;
  for (std::string_view other : kOtherNames)
    if (other == name) return true;
  return false;
}

// Characters first to first + count - 1 (counted from 1) of UTF-8 text, whole characters only;
// fewer when the text is shorter.
std::string Characters(const std::string& text, std::size_t first, std::size_t count) {
  // at is a byte offset into text, and index is the 1-based number of the character that starts
  // there.
  std::size_t at = 0, index = 1;
  // Moves to the next character start by skipping UTF-8 continuation bytes, so a character is
  // never cut in half.
  auto next = [&text](std::size_t from) {
    ++from;
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
    return from;
  };
  // When the text has fewer than first characters, at stops at its end and the result is empty.
  while (at < text.size() && index < first) {
    at = next(at);
    ++index;
  }
  std::size_t end = at;
  for (std::size_t n = 0; end < text.size() && n < count; ++n) end = next(end);
  return text.substr(at, end - at);
}

// The day separators as the shoot-day variables count them.
std::string DaySeparators() {
  // Jet's * wildcard makes this match FLAGS beginning with "2", the day-break kind.
  return " FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND FLAGS LIKE " +
         SqlQuote("2*");
}

double CountOf(Component& c, const std::string& sql) {
  Recordset rs = ROsqlString(c, sql);
  // COUNT(*) returns one row with one column, so that column is read by its own name; no row
  // counts as 0.
  const double count = rs.IsEOF() ? 0 : rs.Field(rs.FieldNames().front()).Number();
  CloseRecordset(rs);
  return count;
}

std::string DayNumber(Component& c, float stripSEQ) {
  const std::string position = NumberText(stripSEQ);
  // A position that holds no day break has no day number.
  if (CountOf(c, "SELECT COUNT(*)" + DaySeparators() + " AND SEQ_NUM = " + position) == 0)
    return std::string(kNothingToPrint);
  // Null positions sort before every number, so they come before this day too.
  const double before = CountOf(c, "SELECT COUNT(*)" + DaySeparators() + " AND (SEQ_NUM < " +
                                       position + " OR SEQ_NUM Is Null)");
  // With two day breaks before this one, the answer is "3".
  return NumberText(before + 1);
}

}  // namespace

std::optional<double> DaySeparatorPosition(Component& c, int n) {
  if (n < 1) return std::nullopt;
  Recordset days = ROsqlString(c, "SELECT SEQ_NUM" + DaySeparators() + " ORDER BY SEQ_NUM");
  std::optional<double> position;
  // The nth row in SEQ_NUM order is day n, matching DayNumber's count of breaks before a position.
  for (int day = 1; !days.IsEOF(); days.MoveNext(), ++day) {
    if (day == n) {
      position = days.Field("SEQ_NUM").Number();
      break;
    }
  }
  CloseRecordset(days);
  return position;
}

std::string GetCallsheetVariable(Component& c, std::string_view itemName, float stripSEQ) {
  const std::string name = schedule_text::Upper(schedule_text::Trim(itemName));
  if (!IsKnownName(name)) return std::string(kNothingToPrint);
  if (name == "DAYNUM") return DayNumber(c, stripSEQ);
  // TOTDAYS needs no particular day, so it skips the separator lookup.
  if (name == "TOTDAYS") return NumberText(CountOf(c, "SELECT COUNT(*)" + DaySeparators()));

  // This matches any separator at the position, not just day breaks. Its fields are copied so the
  // recordset can close before the name is matched.
  Recordset day = ROsqlString(
      c, "SELECT * FROM SCD WHERE SEPARATOR_STRIP = True AND SEQ_NUM = " + NumberText(stripSEQ));
  if (day.IsEOF()) return std::string(kNothingToPrint);
  const std::string weather = FieldText(day, "DESC");
  const std::string record = FieldText(day, "NAME");
  const std::string flags = FieldText(day, "FLAGS");
  const std::string locationId = FieldText(day, "LOCATIONID");
  const std::string subLocationId = FieldText(day, "SUBLOCID");
  CloseRecordset(day);

  for (const auto& column : kDayRecord)
    if (column.name == name) return Characters(record, column.first, column.width);
  for (const auto& [flag, at] : kDayFlags)
    if (flag == name) return Characters(flags, at, 1) == "Y" ? "X" : std::string(kNothingToPrint);
  // DATE reformats the same 10 characters that DATADATE returns unchanged.
  if (name == "DATE") return FormatFullDayDate(c.DateFormats, Characters(record, 1, 10));
  if (name == "WEATHER") return Characters(weather, 1, kWeatherLength);
  if (name == "INITLOCID") return locationId;
  if (name == "INITSUBLOCID") return subLocationId;
  // INITLOC
  auto directory = CreateCrewDirectory(c);
  // The id texts are read as numbers and narrowed to 32 bits for the directory lookup.
  return directory->LocationName(static_cast<std::int32_t>(Value(locationId).Number()),
                                 static_cast<std::int32_t>(Value(subLocationId).Number()));
}

}  // namespace vantprint
