/*
 * Builds one calendar event for each dated board separator and keeps the events in board order for
 * the reports to pick from. The constructor first reads the project key for the UIDs, the location
 * names and the sets of the standalone strips, then walks the separators. A day break (FLAGS
 * starting with '2') that matches a ShootingDay gets a "Day N of M" summary with its sets,
 * location and call time; other kinds take their name from OtherDayName. Between, OnDates and At
 * only select from that list, and Add passes a selection to c.shootingDays.
 */
#include "reports/schedule/day_events.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "component/component.h"
#include "component/query_helpers.h"
#include "output/dates.h"
#include "schedule/blank_text.h"
#include "schedule/grid_companion.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

using schedule_text::Trim;

// A separator's NAME starts with its date in these columns. Records shorter than that, or whose
// first columns do not parse as a date, get no event.
constexpr std::size_t kDateColumns = 10;   // the StoredDate at the start of the day record
constexpr std::size_t kCallColumns = 10;   // the crew call after it
constexpr const char* kDash = " \u2014 ";  // between the day and its sets

// The project's part of every UID: its production number, else its title, as letters, digits
// and "-"; events of two projects never share a UID, and a day keeps its UID while it exists.
std::string ProjectKey(Component& c) {
  Recordset rs =
      ROsqlString(c, "SELECT DATA1, DATA3 FROM DATA WHERE KEY = " + SqlQuote("[*PROJECT_TITLE*]"));
  std::string key;
  if (!rs.IsEOF()) {
    key = Trim(FieldText(rs, "DATA3"));
    if (key.empty()) key = Trim(FieldText(rs, "DATA1"));
  }
  CloseRecordset(rs);
  // Every non-alphanumeric byte, spaces included, becomes '-', so "My Film 2" gives "My-Film-2".
  for (char& ch : key) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
  }
  return key.empty() ? "project" : key;
}

}  // namespace

double TimeOfDayFraction(const std::string& text) {
  const std::string t = Trim(text);
  int hour = 0, minute = 0;
  char colon = 0;
  std::size_t used = 0;
  // %zn stores how many characters were read and is not counted in the return value, so 3 means
  // the hour, separator and minute were all read. "7 :30" fails because %c takes the space.
  if (std::sscanf(t.c_str(), "%d%c%d%zn", &hour, &colon, &minute, &used) < 3 || colon != ':')
    return -1;
  // Whatever follows the minutes must be empty, AM or PM, in any case.
  std::string rest = Trim(t.substr(std::min(used, t.size())));
  std::transform(rest.begin(), rest.end(), rest.begin(),
                 [](unsigned char ch) { return std::toupper(ch); });
  // 12 PM stays 12 and 12 AM becomes 0. "7:30 PM" gives 19:30, and (19*60+30)/1440 = 0.8125.
  if (rest == "PM" && hour < 12) hour += 12;
  if (rest == "AM" && hour == 12) hour = 0;
  if ((!rest.empty() && rest != "AM" && rest != "PM") || hour > 23 || minute > 59 || hour < 0 ||
      minute < 0)
    return -1;
  // Text with no suffix is read as a 24-hour time, so "19:15" gives 1155/1440.
  return (hour * 60 + minute) / (24.0 * 60);
}

DayEvents::DayEvents(Component& c) {
  const std::string project = ProjectKey(c);
  std::map<std::int32_t, std::string> places;
  Recordset locations = ROsqlString(c, "SELECT LOCATIONID, NAME, DESCRIPT FROM Locations");
  for (; !locations.IsEOF(); locations.MoveNext()) {
    // DESCRIPT wins over NAME. When both are blank, the location maps to an empty name.
    std::string name = Trim(FieldText(locations, "DESCRIPT"));
    if (name.empty()) name = Trim(FieldText(locations, "NAME"));
    places[static_cast<std::int32_t>(locations.Field("LOCATIONID").Number())] = name;
  }
  CloseRecordset(locations);

  // The sets of every strip on the board that stands by itself, in board order.
  struct StripSet {
    double seq = 0;
    std::string set;
    std::int32_t location = 0;
  };
  std::vector<StripSet> sets;
  std::unique_ptr<GridCompanion> grid = CreateGridCompanion(c);
  Recordset board = ROsqlString(c,
                                "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = "
                                "False AND (BDPARENT = 0 OR BDPARENT = STRIPID) ORDER BY SEQ_NUM");
  for (; !board.IsEOF(); board.MoveNext()) {
    const GridCompanion::StripFacts facts = grid->FactsOf(board);
    std::string set = facts.interiorExterior;
    // A space is added only when both parts are present, so "INT" and "KITCHEN" give "INT
    // KITCHEN", and a strip with no interior/exterior gives just the set.
    if (!facts.set.empty()) set += (set.empty() ? "" : " ") + facts.set;
    sets.push_back({board.Field("SEQ_NUM").Number(), set,
                    static_cast<std::int32_t>(board.Field("LOCATIONID").Number())});
  }
  CloseRecordset(board);

  const std::vector<ShootingDay> shooting = ShootingDays(c);
  std::map<double, const ShootingDay*> shootingAt;
  // Keyed by the day break's SEQ_NUM so each separator below can find its ShootingDay by board
  // position. The pointers point into `shooting`, which lives until the constructor ends.
  for (const ShootingDay& day : shooting) shootingAt[day.seqNum] = &day;

  Recordset separators = ROsqlString(
      c,
      "SELECT * FROM SCD WHERE BOARD_STRIP = True AND SEPARATOR_STRIP = True AND SEQ_NUM >= 0 "
      "ORDER BY SEQ_NUM");
  for (; !separators.IsEOF(); separators.MoveNext()) {
    const std::string flags = FieldText(separators, "FLAGS");
    // The first FLAGS character is the separator kind; '2' marks a shooting day break.
    const char kind = flags.empty() ? ' ' : flags[0];
    const std::string record = FieldText(separators, "NAME");
    if (record.size() < kDateColumns) continue;
    const DateSerial date = ParseStoredDate(record.substr(0, kDateColumns));
    if (date.days == 0) continue;
    BoardDay day;
    day.seqNum = separators.Field("SEQ_NUM").Number();
    day.stripId = static_cast<std::int32_t>(separators.Field("STRIPID").Number());
    day.date = static_cast<long>(date.days);
    DayEvent& event = day.event;
    // The UID is built from the separator's STRIPID and the project key, so it stays the same for
    // as long as that strip exists.
    event.uid = "day-" + std::to_string(day.stripId) + "-" + project + "@vantprint";
    event.date = day.date;
    event.description = Trim(FieldText(separators, "DESC"));
    std::int32_t location = static_cast<std::int32_t>(separators.Field("LOCATIONID").Number());
    day.shooting = kind == '2';
    if (day.shooting) {
      auto found = shootingAt.find(day.seqNum);
      // A day break with no matching ShootingDay is dropped, so no event is made for it.
      if (found == shootingAt.end()) continue;
      const ShootingDay& shootingDay = *found->second;
      std::vector<std::string> daySets;
      for (const StripSet& strip : sets) {
        // Only strips strictly between the previous day break and this one belong to the day.
        if (strip.seq <= shootingDay.previousBreak || strip.seq >= shootingDay.seqNum) continue;
        // The separator's own LOCATIONID wins. When it is 0, the first strip of the day with a
        // nonzero location supplies it.
        if (location == 0) location = strip.location;
        if (!strip.set.empty() &&
            std::find(daySets.begin(), daySets.end(), strip.set) == daySets.end())
          daySets.push_back(strip.set);
      }
      // For the 3rd of 20 shooting days with two sets, this reads "Day 3 of 20 — INT KITCHEN, EXT
      // STREET", with each set once, in board order.
      event.summary =
          "Day " + std::to_string(shootingDay.number) + " of " + std::to_string(shooting.size());
      for (std::size_t i = 0; i < daySets.size(); ++i)
        event.summary += (i == 0 ? kDash : ", ") + daySets[i];
      if (record.size() > kDateColumns) {
        // The crew call follows the date in the next ten columns. Text that is not a time leaves
        // start unset.
        const double call = TimeOfDayFraction(record.substr(kDateColumns, kCallColumns));
        if (call >= 0) event.start = call;
      }
    } else if (*OtherDayName(kind)) {
      event.summary = OtherDayName(kind);
    } else {
      continue;
    }
    if (auto place = places.find(location); place != places.end()) event.location = place->second;
    days_.push_back(std::move(day));
  }
  CloseRecordset(separators);
}

DayEvents::~DayEvents() = default;

std::vector<const BoardDay*> DayEvents::Between(double after, double through) const {
  // The stretch reaches back to the day break before `after` (the board's start when none).
  double from = -std::numeric_limits<double>::infinity();
  // from is the last day break at or before `after`. With day breaks at 10, 20 and 30 and a
  // holiday at 15, Between(12, 30) gives 15, 20 and 30. With no break at or before `after`,
  // everything up to `through` is taken.
  for (const BoardDay& day : days_)
    if (day.shooting && day.seqNum <= after) from = std::max(from, day.seqNum);
  std::vector<const BoardDay*> days;
  for (const BoardDay& day : days_)
    if (day.seqNum > from && day.seqNum <= through) days.push_back(&day);
  return days;
}

std::vector<const BoardDay*> DayEvents::OnDates(long first, long last) const {
  std::vector<const BoardDay*> days;
  for (const BoardDay& day : days_)
    if (day.date >= first && day.date <= last) days.push_back(&day);
  return days;
}

const BoardDay* DayEvents::At(double seqNum) const {
  for (const BoardDay& day : days_)
    if (day.seqNum == seqNum) return &day;
  return nullptr;
}

void DayEvents::Add(Component& c, const std::vector<const BoardDay*>& days) {
  // A run without a calendar makes this a no-op.
  if (!c.shootingDays) return;
  for (const BoardDay* day : days) c.shootingDays->Add(day->event);
}

}  // namespace vantprint
