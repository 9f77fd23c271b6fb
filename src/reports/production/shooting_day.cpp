/*
 * Reads a SHOOTDAY row set and the rows that hang from one shooting day (SCN, SRMASTER,
 * STOCKROLLS, WORKTIMES, SUBLOCS, Locations, ADDRESSES, ATTRIBUTES) and turns them into the texts
 * and values the production report prints. Each reader opens one read-only query through
 * ROsqlString, walks it to EOF and closes it before returning, so no recordset outlives its call.
 * ShootDays supplies the RECIDs and location ids that the per-day readers then take as arguments.
 * The formatting helpers work only on the values ShootDays copied out. Null ids read as 0, and
 * empty parts are dropped from every joined list.
 */
#include "reports/production/shooting_day.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/dates.h"
#include "output/value_format.h"
#include "reports/day/day_reports.h"
#include "schedule/scene_heading.h"

namespace vantprint {

namespace {

// Null reads as 0, which the callers treat as no id. Other values are rounded to the nearest
// integer, so 3.6 gives 4.
std::int32_t IdOf(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

std::string Upper(std::string text) {
  // The cast to unsigned char keeps std::toupper defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (const std::string& part : parts) {
    // Empty parts are skipped so no separator doubles or leads: {"", "A", "B"} with ", " gives "A,
    // B".
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// A roll key as printed: the stored value is right-aligned in its field.
std::string RollNumber(const Recordset& rs, const char* field) {
  return Trimmed(FieldText(rs, field));
}

}  // namespace

std::vector<ShootDayRow> ShootDays(Component& c) {
  std::vector<ShootDayRow> days;
  Recordset rs = ROsqlString(c, "SELECT * FROM SHOOTDAY ORDER BY [DATE], RECID");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    ShootDayRow day;
    day.recId = IdOf(rs, "RECID");
    // The ordinal follows the query order, so the first row by DATE (then RECID) is 1, and gaps in
    // RECIDs do not shift it.
    day.ordinal = static_cast<int>(days.size()) + 1;
    day.date = Trimmed(FieldText(rs, "DATE"));
    const Value& value = rs.Field("DATEVALUE");
    // std::floor drops the time-of-day fraction, so 45123.75 becomes 45123. A Null DATEVALUE falls
    // back to parsing the DATE text.
    day.dayValue = value.IsNull() ? ParseStoredDate(day.date).days : std::floor(value.Number());
    day.rehearsalCall = rs.Field("REHEARSALCALL");
    day.crewCall = rs.Field("CREWCALL");
    day.firstShot = rs.Field("FIRSTSHOT");
    day.meal1Start = rs.Field("MEAL1START");
    day.meal1End = rs.Field("MEAL1END");
    day.wrap = rs.Field("WRAP");
    day.locationId = IdOf(rs, "LOCATIONID");
    day.subLocationId = IdOf(rs, "SUBLOCID");
    day.comments = FieldText(rs, "COMMENTS1");
    days.push_back(std::move(day));
  }
  CloseRecordset(rs);
  return days;
}

std::string MediumTime(const Value& time) {
  // A value that is not a number also prints as "", not as a time.
  if (time.IsNull() || !time.IsNumber()) return "";
  return FormatDate(DateSerial{time.Number()}, "Medium Time");
}

std::string HoursText(const Value& hours) {
  if (hours.IsNull()) return "";
  return FormatNumber(hours.Number(), "##.0");
}

std::string MediumDateOf(const ShootDayRow& day) {
  const DateSerial date = ParseStoredDate(day.date);
  // A days value of 0 marks text that did not parse as a date, so that text is printed as stored.
  return date.days == 0 ? day.date : FormatDate(date, "Medium Date");
}

std::string MealText(const ShootDayRow& day) {
  const std::string end = MediumTime(day.meal1End);
  // A missing start leaves just the dash and the end, as in "-01:30 PM". When both are missing the
  // result is "-?".
  return MediumTime(day.meal1Start) + (end.empty() ? "-?" : "-" + end);
}

std::string WrapText(const ShootDayRow& day) {
  const std::string wrap = MediumTime(day.wrap);
  return wrap.empty() ? "?" : wrap;
}

std::string SetsShotOn(Component& c, std::int32_t shootDayId) {
  Recordset rs = ROsqlString(
      c,
      "SELECT NAME FROM SCD WHERE BOARD_STRIP = True AND STRIPID IN (SELECT DISTINCT STRIPID "
      "FROM SCN WHERE SHOOTDAYID = " +
          std::to_string(shootDayId) + ") ORDER BY SEQ_NUM");
  std::vector<std::string> sets;
  std::vector<std::string> seen;  // upper-cased
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::string name = FieldText(rs, "NAME");
    std::string set = Trimmed(ParseSceneHeading(name).location);
    if (set.empty()) set = Trimmed(name);
    // Duplicates are matched upper-cased, but the first spelling met is the one printed, so
    // "Kitchen" followed by "KITCHEN" prints "Kitchen" once.
    if (set.empty() || std::find(seen.begin(), seen.end(), Upper(set)) != seen.end()) continue;
    seen.push_back(Upper(set));
    sets.push_back(set);
  }
  CloseRecordset(rs);
  return Joined(sets, " / ");
}

std::string LocationOf(Component& c, const ShootDayRow& day) {
  std::string sub, name, address;
  std::int32_t addressId = 0;
  if (day.subLocationId != 0) {
    Recordset rs = ROsqlString(c, "SELECT DESCRIPT, ADDRESSID FROM SUBLOCS WHERE SUBLOCID = " +
                                      std::to_string(day.subLocationId));
    if (!rs.IsEOF()) {
      sub = Trimmed(FieldText(rs, "DESCRIPT"));
      addressId = IdOf(rs, "ADDRESSID");
    }
    CloseRecordset(rs);
  }
  // The location is read after the sub-location so that the location's nonzero ADDRESSID replaces
  // the sub-location's.
  if (day.locationId != 0) {
    Recordset rs = ROsqlString(c, "SELECT NAME, ADDRESSID FROM Locations WHERE LOCATIONID = " +
                                      std::to_string(day.locationId));
    if (!rs.IsEOF()) {
      name = Trimmed(FieldText(rs, "NAME"));
      // The location's address; a sub-location's own address stands in when it has none.
      if (IdOf(rs, "ADDRESSID") != 0) addressId = IdOf(rs, "ADDRESSID");
    }
    CloseRecordset(rs);
  }
  if (addressId != 0) {
    Recordset rs = ROsqlString(
        c, "SELECT ADDRESS1 FROM ADDRESSES WHERE ADDRESSID = " + std::to_string(addressId));
    if (!rs.IsEOF()) address = Trimmed(FieldText(rs, "ADDRESS1"));
    CloseRecordset(rs);
  }
  // Joined drops empty parts, so a day with only a location id prints "Name, address" without a
  // leading comma.
  const std::string location = Joined({sub, name, address}, ", ");
  return location.empty() ? "<not specified>" : location;
}

std::string SoundRollsOn(Component& c, std::int32_t shootDayId) {
  Recordset rs = ROsqlString(c, "SELECT SR, MOS FROM SRMASTER WHERE SHOOTDAYID = " +
                                    std::to_string(shootDayId) + " ORDER BY SR, RECID");
  std::vector<std::string> rolls;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // A Null MOS counts as not MOS; any nonzero number marks the roll as MOS.
    const bool mos = !rs.Field("MOS").IsNull() && rs.Field("MOS").Number() != 0;
    rolls.push_back("SR " + RollNumber(rs, "SR") + (mos ? " MOS" : ""));
  }
  CloseRecordset(rs);
  return Joined(rolls, ", ");
}

std::string FilmRollsOn(Component& c, std::int32_t shootDayId) {
  Recordset rs =
      ROsqlString(c, "SELECT CR FROM STOCKROLLS WHERE SHOOTDAYID = " + std::to_string(shootDayId) +
                         " ORDER BY CR, RECID");
  std::vector<std::string> rolls;
  for (; !rs.IsEOF(); rs.MoveNext()) rolls.push_back("CR " + RollNumber(rs, "CR"));
  CloseRecordset(rs);
  return Joined(rolls, ", ");
}

std::vector<WorkTime> WorkTimesOn(Component& c, std::int32_t shootDayId, std::int32_t category) {
  std::vector<WorkTime> rows;
  Recordset rs =
      ROsqlString(c, "SELECT * FROM WORKTIMES WHERE SHOOTDAYID = " + std::to_string(shootDayId) +
                         " AND CATEGORY = " + std::to_string(category) +
                         " AND (hide IS NULL OR hide = False) ORDER BY ROWID");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    WorkTime row;
    row.element = IdOf(rs, "ATTRIBUTE");
    row.personId = IdOf(rs, "PERSONID");
    row.status = Trimmed(FieldText(rs, "status"));
    row.wardrobe = rs.Field("wdrb");
    row.onSet = rs.Field("set");
    row.dismissSet = rs.Field("DISMISS_SET");
    row.dismissWardrobe = rs.Field("DISMISS_WDRB");
    row.mealOut = rs.Field("meal_out");
    row.mealIn = rs.Field("meal_in");
    row.leaveForLocation = rs.Field("travel_toloc");
    row.arriveOnLocation = rs.Field("travel_atloc");
    row.leaveLocation = rs.Field("travel_leaveloc");
    row.arriveAtBase = rs.Field("travel_athq");
    row.quantity = rs.Field("QUANTITY");
    row.rate = rs.Field("RATE");
    row.adjust = rs.Field("ADJUST");
    row.overtime = rs.Field("ot");
    row.mealPenalty = rs.Field("mpv");
    rows.push_back(std::move(row));
  }
  CloseRecordset(rs);
  return rows;
}

ElementFacts ElementFactsOf(Component& c, std::int32_t element) {
  ElementFacts facts;
  Recordset rs = ROsqlString(
      c, "SELECT SEQ_NUM, DESCRIPT FROM ATTRIBUTES WHERE ATTRIBUTE = " + std::to_string(element));
  // An unknown element leaves number 0 and an empty name.
  if (!rs.IsEOF()) {
    facts.number = IdOf(rs, "SEQ_NUM");
    facts.name = Trimmed(FieldText(rs, "DESCRIPT"));
  }
  CloseRecordset(rs);
  return facts;
}

StatusColumns SplitStatus(const std::string& code) {
  StatusColumns columns;
  std::string rest = Upper(Trimmed(code));
  // TR is taken out first so that its T and R do not land in the rehearsal column. Only the first
  // TR is removed, so "TRW" gives travel "TR" and worked "W".
  const size_t travel = rest.find("TR");
  if (travel != std::string::npos) {
    columns.travel = "TR";
    rest.erase(travel, 2);
  }
  // Letters other than W, H, S, F, R and T are ignored. Each kept letter goes to one column, in
  // the order it appears in the code.
  for (char letter : rest) {
    if (letter == 'W' || letter == 'H') columns.workedOrHeld += letter;
    if (letter == 'S' || letter == 'F') columns.startOrFinish += letter;
    if (letter == 'R' || letter == 'T') columns.rehearsal += letter;
  }
  return columns;
}

}  // namespace vantprint
