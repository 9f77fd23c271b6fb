#include "reports/calendar/calendar_book.h"

#include <cmath>

#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "data/civil_date.h"
#include "output/dates.h"
#include "schedule/blank_text.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

using schedule_text::Trim;

// The texts of the marked-day types of MARKED_DAYS: 0 travel, 1 rehearsal, 3 holiday (2 and any
// other type mark nothing).
std::string MarkedDayText(long type) {
  switch (type) {
    case 0:
      return "Travel Day";
    case 1:
      return "Rehearsal Day";
    case 3:
      return "Holiday";
    default:
      return "";
  }
}

// The texts of the other separators by the first character of FLAGS.
std::string SeparatorDayText(const std::string& flags) {
  switch (flags.empty() ? ' ' : flags[0]) {
    case '0':
      return "-Travel Day-";
    case '1':
      return "-Rehearsal Day-";
    case '3':
      return "-Holiday-";
    default:
      return "";
  }
}

// A day strip of the board: its position and scene numbers, and where it is shot.
struct DayStrip {
  double seq = 0;
  std::string scenes;
  std::int32_t location = 0;
};

// "Sc. 12" for one scene, "Scs. 12, 14" for more; scenes shot somewhere other than the day's
// location are followed by that place in brackets, once for a run of scenes at the same place.
std::string ScenesText(const std::vector<const DayStrip*>& strips, std::int32_t dayLocation,
                       const std::map<std::int32_t, std::string>& places) {
  std::vector<const DayStrip*> shown;
  for (const DayStrip* strip : strips)
    if (!strip->scenes.empty()) shown.push_back(strip);
  std::string list;
  bool several = false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const DayStrip& strip = *shown[i];
    if (!list.empty()) {
      list += ", ";
      several = true;
    }
    if (strip.scenes.find(',') != std::string::npos) several = true;
    list += strip.scenes;
    // The place follows the last of a run of scenes shot there.
    const bool runEnds = i + 1 == shown.size() || shown[i + 1]->location != strip.location;
    auto place = places.find(strip.location);
    if (runEnds && strip.location != dayLocation && place != places.end() && !place->second.empty())
      list += " (" + place->second + ")";
  }
  if (list.empty()) return "";
  return (several ? "Scs. " : "Sc. ") + list;
}

}  // namespace

std::string CalendarDateKey(long date) {
  const CivilDate d = CivilOfSerialDay(date);
  return MakeStoredDate(d.year, d.month, d.day);
}

CalendarBook::CalendarBook(Component& c) {
  ReadShootingDays(c);
  ReadMarkedDays(c);
  ReadOtherSeparators(c);
}

void CalendarBook::ReadShootingDays(Component& c) {
  std::map<std::int32_t, std::string> places;
  Recordset locations = ROsqlString(c, "SELECT LOCATIONID, DESCRIPT FROM Locations");
  for (; !locations.IsEOF(); locations.MoveNext())
    places[TextToInt32(FieldText(locations, "LOCATIONID"))] =
        Trim(FieldText(locations, "DESCRIPT"));
  CloseRecordset(locations);

  std::map<std::int32_t, std::int32_t> dayLocation;  // by the day break's STRIPID
  Recordset breaks = ROsqlString(c, DayBreakQuery());
  for (; !breaks.IsEOF(); breaks.MoveNext())
    dayLocation[TextToInt32(FieldText(breaks, "STRIPID"))] =
        TextToInt32(FieldText(breaks, "LOCATIONID"));
  CloseRecordset(breaks);

  // Every strip on the board that stands by itself (the head of a combined strip speaks for its
  // parts), in board order.
  std::vector<DayStrip> strips;
  Recordset board = ROsqlString(c,
                                "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = "
                                "False AND (BDPARENT = 0 OR BDPARENT = STRIPID) ORDER BY SEQ_NUM");
  for (; !board.IsEOF(); board.MoveNext()) {
    DayStrip strip;
    strip.seq = board.Field("SEQ_NUM").Number();
    strip.scenes = StripSceneAndLength(c, board, c.LinesPerPage).scenes;
    strip.location = TextToInt32(FieldText(board, "LOCATIONID"));
    strips.push_back(std::move(strip));
  }
  CloseRecordset(board);

  for (const ShootingDay& day : ShootingDays(c)) {
    const std::string key = day.StoredDate();
    if (Trim(key).empty()) continue;
    std::vector<const DayStrip*> own;
    for (const DayStrip& strip : strips)
      if (strip.seq > day.previousBreak && strip.seq < day.seqNum) own.push_back(&strip);
    CalendarEntry entry;
    entry.shooting = true;
    entry.heading = "Day " + std::to_string(day.number);
    const std::int32_t location = dayLocation[day.stripId];
    if (auto place = places.find(location); place != places.end()) entry.location = place->second;
    entry.scenes = ScenesText(own, location, places);
    shootingDays_.emplace(key, std::move(entry));
  }
}

void CalendarBook::ReadMarkedDays(Component& c) {
  Recordset marked = ROsqlString(c, "SELECT * FROM MARKED_DAYS ORDER BY DATESERIAL");
  for (; !marked.IsEOF(); marked.MoveNext()) {
    const Value& when = marked.Field("DATESERIAL");
    if (when.IsNull()) continue;
    const long date = static_cast<long>(std::floor(when.Number()));
    if (markedDays_.count(date)) continue;  // the first row of a date counts
    CalendarEntry entry;
    entry.heading = MarkedDayText(TextToInt32(FieldText(marked, "TYPE")));
    if (entry.heading.empty()) continue;
    entry.note = Trim(FieldText(marked, "DESCRIPT"));
    markedDays_.emplace(date, std::move(entry));
  }
  CloseRecordset(marked);
}

void CalendarBook::ReadOtherSeparators(Component& c) {
  Recordset separators =
      ROsqlString(c, "SELECT * FROM SCD WHERE SEPARATOR_STRIP = True AND FLAGS NOT LIKE " +
                         SqlQuote("2*") + " AND SEQ_NUM >= 0 ORDER BY SEQ_NUM");
  for (; !separators.IsEOF(); separators.MoveNext()) {
    const std::string name = FieldText(separators, "NAME");
    if (name.size() < 10 || ParseStoredDate(name.substr(0, 10)).days == 0) continue;
    CalendarEntry entry;
    entry.heading = SeparatorDayText(FieldText(separators, "FLAGS"));
    if (entry.heading.empty()) continue;
    otherSeparators_.emplace(name.substr(0, 10), std::move(entry));  // keeps the first
  }
  CloseRecordset(separators);
}

std::vector<CalendarEntry> CalendarBook::EntriesOn(long date) const {
  const std::string key = CalendarDateKey(date);
  std::vector<CalendarEntry> entries;
  auto [first, last] = shootingDays_.equal_range(key);
  for (auto it = first; it != last; ++it) entries.push_back(it->second);
  if (!entries.empty()) return entries;
  if (auto marked = markedDays_.find(date); marked != markedDays_.end()) return {marked->second};
  if (auto other = otherSeparators_.find(key); other != otherSeparators_.end())
    return {other->second};
  return {};
}

}  // namespace vantprint
