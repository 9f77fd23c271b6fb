/*
 * Loads a call-sheet day from the strip board table SCD. It finds the day's separator strip,
 * counts the separators before it to get the day number and the start of the shoot, and collects
 * the scene strips that lie between the previous separator and this one. It also reads call times,
 * project facts and the scheduled finish date, finds on-set times, and provides the string helpers
 * the pages share. Packed text fields are read as fixed 10-character slices, and every recordset
 * is closed before the next query runs.
 */
#include "reports/day/call_sheet_day.h"

#include <cmath>
#include <cstdio>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "reports/day/call_sheet.h"
#include "reports/day/call_sheet_facts.h"
#include "reports/day/call_sheet_queries.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

// The width of each packed field in a day's NAME and in the call time text.
constexpr int kColumnWidth = 10;

std::int32_t IdOf(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

// where is appended after the separator filter; when several strips match, the one with the lowest
// SEQ_NUM is used, and nullopt is returned when none matches.
std::optional<CallSheetDay> LoadDay(Component& c, const std::string& where) {
  Recordset rs =
      ROsqlString(c, "SELECT SEQ_NUM, STRIPID, NAME, LOCATIONID, SUBLOCID FROM SCD WHERE " +
                         std::string(kSeparator) + " AND " + where + " ORDER BY SEQ_NUM");
  if (rs.IsEOF()) {
    CloseRecordset(rs);
    return std::nullopt;
  }
  CallSheetDay day;
  day.seq = static_cast<float>(rs.Field("SEQ_NUM").Number());
  day.stripId = IdOf(rs, "STRIPID");
  day.record = FieldText(rs, "NAME");
  day.locationId = IdOf(rs, "LOCATIONID");
  day.subLocationId = IdOf(rs, "SUBLOCID");
  CloseRecordset(rs);

  // The separators before the day give its number and the start of the shoot.
  Recordset before = ROsqlString(
      c, "SELECT SEQ_NUM, NAME FROM SCD WHERE " + std::string(kSeparator) + " AND " + kNotABanner +
             " AND SEQ_NUM >= 0 AND SEQ_NUM < " + SeqText(day.seq) + " ORDER BY SEQ_NUM");
  // Without an earlier separator, the start date is the day's own stored date; otherwise it is the
  // first 10 characters of the earliest separator's NAME.
  day.startDate = day.StoredDate();
  if (!before.IsEOF()) day.startDate = FieldText(before, "NAME").substr(0, kColumnWidth);
  for (; !before.IsEOF(); before.MoveNext()) {
    // number goes up once per earlier separator, and previousSeq ends at the highest one below the
    // day.
    ++day.number;
    day.previousSeq = static_cast<float>(before.Field("SEQ_NUM").Number());
  }
  CloseRecordset(before);
  DayStripIds(c, day.seq, day.stripIds);
  return day;
}

}  // namespace

std::string SeqText(float seq) {
  // Whole values print as integers ("12") and others with nine significant digits ("12.5"), enough
  // to give the same float back in the SQL comparison.
  if (seq == std::floor(seq)) return std::to_string(static_cast<long long>(seq));
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(seq));
  return text;
}

std::string CallSheetDay::Column(int first) const {
  // first counts from 1. An empty string comes back when the record is shorter than first, and
  // substr shortens the last slice: with first 11, characters 11 to 20 are returned.
  if (record.size() < static_cast<size_t>(first)) return "";
  return record.substr(static_cast<size_t>(first - 1), kColumnWidth);
}

std::optional<CallSheetDay> LoadDayBySeq(Component& c, float stripSEQ) {
  return LoadDay(c, "SEQ_NUM = " + SeqText(stripSEQ));
}

std::optional<CallSheetDay> LoadDayById(Component& c, std::int32_t dayStripId) {
  return LoadDay(c, "STRIPID = " + std::to_string(dayStripId));
}

// Takes the highest non-banner separator below stripSEQ. With a previous separator at 10 and
// stripSEQ 20, the strips returned satisfy 10 < SEQ_NUM < 20; with no previous separator, 0 <=
// SEQ_NUM < 20.
float DayStripIds(Component& c, float stripSEQ, std::vector<std::int32_t>& ids) {
  Recordset prev = ROsqlString(c, "SELECT SEQ_NUM FROM SCD WHERE " + std::string(kSeparator) +
                                      " AND " + kNotABanner + " AND SEQ_NUM >= 0 AND SEQ_NUM < " +
                                      SeqText(stripSEQ) + " ORDER BY SEQ_NUM DESC");
  float previous = -1;
  if (!prev.IsEOF()) previous = static_cast<float>(prev.Field("SEQ_NUM").Number());
  CloseRecordset(prev);

  ids.clear();
  Recordset strips = ROsqlString(
      c, "SELECT STRIPID FROM SCD WHERE " + std::string(kSceneStripFilter) + " AND SEQ_NUM < " +
             SeqText(stripSEQ) +
             (previous < 0 ? " AND SEQ_NUM >= 0" : " AND SEQ_NUM > " + SeqText(previous)) +
             " ORDER BY SEQ_NUM");
  for (; !strips.IsEOF(); strips.MoveNext()) ids.push_back(IdOf(strips, "STRIPID"));
  CloseRecordset(strips);
  return previous;
}

std::string CallTime::First() const {
  return Trimmed(times.substr(0, kColumnWidth));
}

// The second 10-character field, or empty when the text has only the first.
std::string CallTime::Makeup() const {
  return times.size() > kColumnWidth ? Trimmed(times.substr(kColumnWidth, kColumnWidth)) : "";
}

std::map<std::int32_t, CallTime> LoadCallTimes(Component& c, std::int32_t dayStripId) {
  Recordset rs = ROsqlString(
      c, "SELECT XREFNUM2, DATA1, DATA2 FROM DATA WHERE KEY = " + SqlQuote("[*CALLTIME*]") +
             " AND XREFNUM = " + std::to_string(dayStripId) + " ORDER BY DATA3");
  std::map<std::int32_t, CallTime> times;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // The first record of an element counts when there are more.
    times.emplace(IdOf(rs, "XREFNUM2"), CallTime{FieldText(rs, "DATA1"), FieldText(rs, "DATA2")});
  }
  CloseRecordset(rs);
  return times;
}

ProjectFacts LoadProjectFacts(Component& c) {
  ProjectFacts facts;
  Recordset rs =
      ROsqlString(c, "SELECT DATA1, DATA3 FROM DATA WHERE KEY = " + SqlQuote("[*PROJECT_TITLE*]"));
  if (!rs.IsEOF()) {
    facts.title = Trimmed(FieldText(rs, "DATA1"));
    facts.productionNumber = Trimmed(FieldText(rs, "DATA3"));
  }
  CloseRecordset(rs);
  // Each fact stays empty when its key has no row.
  rs = ROsqlString(c, "SELECT DATA1 FROM DATA WHERE KEY = " + SqlQuote("[*PRODUCTION_COMPANY*]"));
  if (!rs.IsEOF()) facts.company = Trimmed(FieldText(rs, "DATA1"));
  CloseRecordset(rs);
  return facts;
}

std::string ScheduledFinishDate(Component& c) {
  Recordset rs = ROsqlString(c, "SELECT NAME FROM SCD WHERE " + std::string(kSeparator) +
                                    " AND FLAGS LIKE " + SqlQuote("2*") + " ORDER BY SEQ_NUM DESC");
  // NAME of the last separator whose FLAGS match the pattern, cut to the date width; empty when
  // there is none.
  std::string date = rs.IsEOF() ? "" : FieldText(rs, "NAME").substr(0, kColumnWidth);
  CloseRecordset(rs);
  return date;
}

std::string IdList(const std::vector<std::int32_t>& ids) {
  // "0" for an empty list keeps the IN clause valid without matching any real strip.
  if (ids.empty()) return "0";
  std::string list;
  for (std::int32_t id : ids) {
    if (!list.empty()) list += ",";
    list += std::to_string(id);
  }
  return list;
}

std::string OnSetTime(Component& c, const std::vector<std::int32_t>& dayStrips,
                      std::int32_t element) {
  const CallSheetBoard& board = ReadCallSheetBoard(c);
  for (std::int32_t id : dayStrips) {
    auto strip = board.strips.find(id);
    if (strip == board.strips.end()) continue;
    std::int32_t owner = strip->second.breakdownOwner;
    // A strip whose breakdown belongs to another strip is read through that owner. Strips missing
    // from the board, and owners with an empty misc1, are skipped. The first owner, in day order,
    // that holds the element gives the time; when none does, the result is "".
    if (owner != 0 && owner != id) {
      strip = board.strips.find(owner);
      if (strip == board.strips.end()) continue;
    } else {
      owner = id;
    }
    const std::string& misc = strip->second.misc1;
    if (misc.empty()) continue;
    if (board.Holds(owner, element)) return misc;
  }
  return "";
}

std::string CrewPerson(CrewDirectory& crew, const char* jobTitle) {
  const std::int32_t element = crew.ElementId("Crew", jobTitle);
  return element == 0 ? "" : crew.AssignedPersonText(element);
}

std::string Trimmed(const std::string& text) {
  // Only blanks are trimmed, not tabs or other white space; a string of blanks gives "".
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ShortDateOrUnknown(Component& c, const std::string& stored) {
  // A stored text that reads as no date (31/02/2027, 0000-00-00, garbage) is as unknown as a
  // blank one: it must not print as the zero date.
  const DateSerial date = ParseStoredDate(stored);
  if (date.days == 0) return "unk.";
  const std::string text = FormatSlashDate(c.DateFormats, date);
  // Also gives "unk." when the date formats turn the date into empty text.
  return text.empty() ? "unk." : text;
}

}  // namespace vantprint
