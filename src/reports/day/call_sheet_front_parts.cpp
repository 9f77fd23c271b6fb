/*
 * Reads what the call sheet's front page shows: the day's schedule rows, the elements of a
 * category the day uses, an element's start/work/finish code, the next shooting day's scenes and
 * the day's date. ScheduleRows first groups the day's strips with GroupBySet. It then runs
 * separate queries for scenes, parts and cast, and sends each record to its row through a
 * strip-to-group map. ElementsQuery builds both the cast-number query and the element list, so
 * both filter by category and sort by ATTRIBUTES.SEQ_NUM the same way. Each recordset is closed
 * right after its loop.
 */
#include "reports/day/call_sheet_front_parts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/dates.h"
#include "output/value_format.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_facts.h"
#include "reports/day/call_sheet_queries.h"
#include "schedule/page_length.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

std::int32_t IdOf(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  // A null field reads as 0. Other numbers are rounded to the nearest integer rather than
  // truncated, so 12.6 gives 13.
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

bool IsTrue(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  // Null counts as false, and any nonzero number counts as true.
  return !v.IsNull() && v.Number() != 0;
}

void Append(std::string& list, const std::string& item, const char* separator) {
  // Empty items are skipped, so the list never gets a leading, trailing or doubled separator. For
  // example, appending "", "4", "" and then "7" with ", " gives "4, 7".
  if (item.empty()) return;
  if (!list.empty()) list += separator;
  list += item;
}

// A run of consecutive strips of one set and one time of day.
struct StripGroup {
  std::vector<std::int32_t> ids;
  std::string set, dayNight;
  // The location ids come from the group's first strip; later strips in the same group do not
  // change them.
  std::int32_t locationId = 0, subLocationId = 0;
};

// Groups follow board order (SEQ_NUM). A new group starts whenever NAME or DAY_NITE differs from
// the previous strip's. So strips A/D, A/D, B/N, A/D give three groups, and set A appears twice
// because its strips are not consecutive.
std::vector<StripGroup> GroupBySet(Component& c, const std::vector<std::int32_t>& ids) {
  std::vector<StripGroup> groups;
  Recordset rs = ROsqlString(c,
                             "SELECT STRIPID, NAME, DAY_NITE, LOCATIONID, SUBLOCID FROM SCD WHERE "
                             "STRIPID IN (" +
                                 IdList(ids) + ") ORDER BY SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::string set = FieldText(rs, "NAME");
    const std::string dayNight = FieldText(rs, "DAY_NITE");
    if (groups.empty() || groups.back().set != set || groups.back().dayNight != dayNight) {
      groups.push_back({{}, set, dayNight, IdOf(rs, "LOCATIONID"), IdOf(rs, "SUBLOCID")});
    }
    groups.back().ids.push_back(IdOf(rs, "STRIPID"));
  }
  CloseRecordset(rs);
  return groups;
}

// Elements of a category in the breakdown of the strips, by number.
std::string ElementsQuery(const std::string& columns, std::int32_t category,
                          const std::string& strips) {
  // strips is a comma list of ids. DISTINCT over the chosen columns means an element used by
  // several strips comes back once, unless BD.STRIPID is among the columns. Results are ordered by
  // the element's SEQ_NUM, which is its number.
  return "SELECT DISTINCT " + columns +
         " FROM ATTRIBUTES INNER JOIN BD ON ATTRIBUTES.ATTRIBUTE = BD.ATTRIBUTE WHERE "
         "ATTRIBUTES.CATEGORY + 0 = " +
         std::to_string(category) + " AND BD.STRIPID IN (" + strips +
         ") ORDER BY ATTRIBUTES.SEQ_NUM";
}

}  // namespace

// Builds one row per strip group, in board order. Scenes and pages come from the day's strips.
// Cast comes from the breakdown of those strips and of any part strips whose BDPARENT is one of
// them. Set, day/night and location come from the group itself.
std::vector<ScheduleRow> ScheduleRows(Component& c, CrewDirectory& crew, const CallSheetDay& day,
                                      std::int32_t castCategory) {
  std::vector<ScheduleRow> rows;
  const std::vector<StripGroup> groups = GroupBySet(c, day.stripIds);
  // When none of the day's strip ids is found in SCD, the result is empty and no further queries
  // run.
  if (groups.empty()) return rows;
  // The day's strips, their parts and their cast are read once for all rows, then dealt out to
  // the rows (group) they belong to.
  std::map<std::int32_t, std::size_t> groupOf;
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (std::int32_t id : groups[g].ids) groupOf.emplace(id, g);
  const std::string dayIds = IdList(day.stripIds);
  // rows is sized to match groups, so rows[g] always belongs to groups[g].
  rows.resize(groups.size());

  // Each strip with all its scenes in script order; omitted scenes are marked and add nothing.
  Recordset strips =
      ROsqlString(c, "SELECT * FROM SCD WHERE STRIPID IN (" + dayIds + ") ORDER BY SEQ_NUM");
  for (; !strips.IsEOF(); strips.MoveNext()) {
    const auto group = groupOf.find(IdOf(strips, "STRIPID"));
    if (group == groupOf.end()) continue;
    ScheduleRow& row = rows[group->second];
    // Page lengths are summed over the group's strips with AddPageLengths, using the component's
    // lines per page.
    const StripScenes scenes = StripSceneAndLength(c, strips, c.LinesPerPage);
    Append(row.scenes, scenes.scenes, ", ");
    row.pages = AddPageLengths(row.pages, scenes.pages);
  }
  CloseRecordset(strips);

  // A row's breakdown is that of its strips and of their combined parts.
  std::map<std::int32_t, std::vector<std::size_t>> rowsOfStrip;
  std::vector<std::int32_t> all;
  // This also selects part strips whose BDPARENT is a day strip, so a part's cast counts toward
  // its parent's row even though the part is not itself in the day.
  Recordset parts = ROsqlString(c, "SELECT STRIPID, BDPARENT FROM SCD WHERE STRIPID IN (" + dayIds +
                                       ") OR BDPARENT IN (" + dayIds + ")");
  for (; !parts.IsEOF(); parts.MoveNext()) {
    const std::int32_t id = IdOf(parts, "STRIPID");
    std::vector<std::size_t>& in = rowsOfStrip[id];
    // A strip can reach a row through its own id or through its parent. The find check adds each
    // row only once when both ids lead to the same group.
    for (std::int32_t key : {id, IdOf(parts, "BDPARENT")}) {
      const auto group = groupOf.find(key);
      if (group != groupOf.end() && std::find(in.begin(), in.end(), group->second) == in.end())
        in.push_back(group->second);
    }
    // Only strips linked to at least one row go into the cast query.
    if (!in.empty()) all.push_back(id);
  }
  CloseRecordset(parts);

  // Cast numbers ascending, each once per row: equal numbers come together in this order.
  std::vector<std::optional<std::string>> lastCast(rows.size());
  if (!all.empty()) {
    Recordset cast =
        ROsqlString(c, ElementsQuery("BD.STRIPID, ATTRIBUTES.SEQ_NUM", castCategory, IdList(all)));
    for (; !cast.IsEOF(); cast.MoveNext()) {
      const auto strip = rowsOfStrip.find(IdOf(cast, "STRIPID"));
      if (strip == rowsOfStrip.end()) continue;
      const std::string number = FieldText(cast, "SEQ_NUM");
      for (std::size_t r : strip->second) {
        // Because equal numbers arrive together, comparing with the last number appended to a row
        // is enough to remove duplicates. For example, strips 5 and 6 of one row that both use
        // cast 3 add "3" only once.
        if (lastCast[r] == number) continue;
        lastCast[r] = number;
        Append(rows[r].cast, number, ",");
      }
    }
    CloseRecordset(cast);
  }

  for (std::size_t g = 0; g < groups.size(); ++g) {
    ScheduleRow& row = rows[g];
    row.set = groups[g].set;
    row.dayNight = groups[g].dayNight;
    row.location = Trimmed(crew.LocationName(groups[g].locationId, groups[g].subLocationId));
    // A blank or whitespace-only name from the crew directory becomes "<not specified>".
    if (row.location.empty()) row.location = "<not specified>";
  }
  return rows;
}

std::vector<DayElement> DayElements(Component& c, const CallSheetDay& day, std::int32_t category) {
  std::vector<DayElement> elements;
  // Category 0, or a day with no strips, returns an empty list without querying.
  if (category == 0 || day.stripIds.empty()) return elements;
  Recordset rs =
      ROsqlString(c, ElementsQuery("ATTRIBUTES.ATTRIBUTE, ATTRIBUTES.SEQ_NUM, ATTRIBUTES.DESCRIPT",
                                   category, IdList(day.stripIds)));
  for (; !rs.IsEOF(); rs.MoveNext()) {
    elements.push_back(
        {IdOf(rs, "ATTRIBUTE"), IdOf(rs, "SEQ_NUM"), Trimmed(FieldText(rs, "DESCRIPT"))});
  }
  CloseRecordset(rs);
  return elements;
}

std::string DayStatusCode(Component& c, const CallSheetDay& day, std::int32_t element) {
  const CallSheetBoard& board = ReadCallSheetBoard(c);
  // The day starts at its first strip on the board; without one, at its separator.
  std::optional<double> firstSeq;
  const std::vector<std::int32_t> none{0};
  // With no strips, only id 0 is looked up. The earliest board position among the day's strips
  // becomes the day's start; if none has a position, the day's own seq is used.
  for (std::int32_t id : day.stripIds.empty() ? none : day.stripIds) {
    const auto strip = board.strips.find(id);
    if (strip == board.strips.end() || !strip->second.seq) continue;
    if (!firstSeq || *strip->second.seq < *firstSeq) firstSeq = strip->second.seq;
  }
  const float firstScene = firstSeq ? static_cast<float>(*firstSeq) : day.seq;
  // Positions compare as the text they print as, the way a query would take them.
  const double dayStart = std::stod(SeqText(firstScene));
  const double dayEnd = std::stod(SeqText(day.seq));
  ElementUse use;
  if (const auto found = board.uses.find(element); found != board.uses.end()) use = found->second;
  std::string code = "W";
  // Without an earlier use the code gets "S", and without a later use it gets "F"; an element used
  // nowhere else gives "SWF". As an example, with firstAfterStart 10 and dayStart 12, 10 < 12, so
  // no "S". With last 30 and dayEnd 20, 30 > 20, so no "F", and the code is "W".
  if (!use.firstAfterStart || !(*use.firstAfterStart < dayStart)) code = "S" + code;
  if (!use.last || !(*use.last > dayEnd)) code += "F";
  return code;
}

AdvanceDay NextShootDay(Component& c, const CallSheetDay& day) {
  AdvanceDay next;
  // Only the strips up to the next day break are read, not the rest of the board.
  const std::string after = std::string(kSceneStripFilter) + " AND SEQ_NUM > " + SeqText(day.seq);
  // The upper bound is the first day-break separator (FLAGS starting with "2") after the day. If
  // there is none, MIN is null, the comparison matches no row, and found stays false with no
  // scenes.
  Recordset rs =
      ROsqlString(c, "SELECT * FROM SCD WHERE " + after +
                         " AND SEQ_NUM <= (SELECT MIN(SEQ_NUM) FROM SCD WHERE " + after + " AND " +
                         kSeparator + " AND FLAGS LIKE " + SqlQuote("2*") + ") ORDER BY SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    if (IsTrue(rs, "SEPARATOR_STRIP")) {
      if (FieldText(rs, "FLAGS").starts_with("2")) {
        next.found = true;
        // The stored date is the first 10 characters of the separator's NAME, or the whole NAME if
        // it is shorter.
        next.storedDate = FieldText(rs, "NAME").substr(0, 10);
        break;
      }
      continue;  // travel, rehearsal and holiday separators lie between shooting days
    }
    Append(next.scenes, StripSceneAndLength(c, rs, c.LinesPerPage).scenes, ", ");
  }
  CloseRecordset(rs);
  return next;
}

std::string MediumDate(const CallSheetDay& day) {
  const DateSerial date = ParseStoredDate(day.StoredDate());
  // A stored date that parses to day serial 0 gives an empty string instead of a formatted date.
  return date.days == 0 ? "" : FormatDate(date, "Medium Date");
}

}  // namespace vantprint
