#include "reports/day/call_sheet_front_parts.h"

#include <cmath>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "output/dates.h"
#include "output/value_format.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_queries.h"
#include "schedule/page_length.h"
#include "schedule/strip_board.h"

namespace vantprint {

namespace {

std::int32_t IdOf(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

bool IsTrue(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return !v.IsNull() && v.Number() != 0;
}

void Append(std::string& list, const std::string& item, const char* separator) {
  if (item.empty()) return;
  if (!list.empty()) list += separator;
  list += item;
}

// A run of consecutive strips of one set and one time of day.
struct StripGroup {
  std::vector<std::int32_t> ids;
  std::string set, dayNight;
  std::int32_t locationId = 0, subLocationId = 0;
};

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
  return "SELECT DISTINCT " + columns +
         " FROM ATTRIBUTES INNER JOIN BD ON ATTRIBUTES.ATTRIBUTE = BD.ATTRIBUTE WHERE "
         "ATTRIBUTES.CATEGORY = " +
         std::to_string(category) + " AND BD.STRIPID IN (" + strips +
         ") ORDER BY ATTRIBUTES.SEQ_NUM";
}

bool UsedBetween(Component& c, std::int32_t element, const std::string& range) {
  Recordset rs = ROsqlString(
      c,
      "SELECT COUNT(*) AS USES FROM BD INNER JOIN SCD ON BD.STRIPID = SCD.STRIPID WHERE "
      "BD.ATTRIBUTE = " +
          std::to_string(element) +
          " AND SCD.SEPARATOR_STRIP = False AND SCD.BOARD_STRIP = True AND " + range);
  const bool used = !rs.IsEOF() && rs.Field("USES").Number() > 0;
  CloseRecordset(rs);
  return used;
}

}  // namespace

std::vector<ScheduleRow> ScheduleRows(Component& c, CrewDirectory& crew, const CallSheetDay& day,
                                      std::int32_t castCategory) {
  std::vector<ScheduleRow> rows;
  for (const StripGroup& group : GroupBySet(c, day.stripIds)) {
    ScheduleRow row;
    row.set = group.set;
    row.dayNight = group.dayNight;
    const std::string groupIds = IdList(group.ids);
    // Each strip with all its scenes in script order; omitted scenes are marked and add nothing.
    Recordset strips =
        ROsqlString(c, "SELECT * FROM SCD WHERE STRIPID IN (" + groupIds + ") ORDER BY SEQ_NUM");
    for (; !strips.IsEOF(); strips.MoveNext()) {
      const StripScenes scenes = StripSceneAndLength(c, strips, c.LinesPerPage);
      Append(row.scenes, scenes.scenes, ", ");
      row.pages = AddPageLengths(row.pages, scenes.pages);
    }
    CloseRecordset(strips);
    std::vector<std::int32_t> all;
    Recordset parts = ROsqlString(c, "SELECT STRIPID FROM SCD WHERE STRIPID IN (" + groupIds +
                                         ") OR BDPARENT IN (" + groupIds + ")");
    for (; !parts.IsEOF(); parts.MoveNext()) all.push_back(IdOf(parts, "STRIPID"));
    CloseRecordset(parts);
    Recordset cast = ROsqlString(c, ElementsQuery("ATTRIBUTES.SEQ_NUM", castCategory, IdList(all)));
    for (; !cast.IsEOF(); cast.MoveNext()) Append(row.cast, FieldText(cast, "SEQ_NUM"), ",");
    CloseRecordset(cast);
    row.location = Trimmed(crew.LocationName(group.locationId, group.subLocationId));
    if (row.location.empty()) row.location = "<not specified>";
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<DayElement> DayElements(Component& c, const CallSheetDay& day, std::int32_t category) {
  std::vector<DayElement> elements;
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
  float firstScene = day.seq;
  Recordset first = ROsqlString(c, "SELECT MIN(SEQ_NUM) AS FIRSTSEQ FROM SCD WHERE STRIPID IN (" +
                                       IdList(day.stripIds) + ")");
  if (!first.IsEOF() && !first.Field("FIRSTSEQ").IsNull()) {
    firstScene = static_cast<float>(first.Field("FIRSTSEQ").Number());
  }
  CloseRecordset(first);
  std::string code = "W";
  if (!UsedBetween(c, element, "SCD.SEQ_NUM > 0 AND SCD.SEQ_NUM < " + SeqText(firstScene))) {
    code = "S" + code;
  }
  if (!UsedBetween(c, element, "SCD.SEQ_NUM > " + SeqText(day.seq))) code += "F";
  return code;
}

AdvanceDay NextShootDay(Component& c, const CallSheetDay& day) {
  AdvanceDay next;
  Recordset rs = ROsqlString(c, "SELECT * FROM SCD WHERE " + std::string(kSceneStripFilter) +
                                    " AND SEQ_NUM > " + SeqText(day.seq) + " ORDER BY SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    if (IsTrue(rs, "SEPARATOR_STRIP")) {
      if (FieldText(rs, "FLAGS").starts_with("2")) {
        next.found = true;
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
  return date.days == 0 ? "" : FormatDate(date, "Medium Date");
}

}  // namespace vantprint
