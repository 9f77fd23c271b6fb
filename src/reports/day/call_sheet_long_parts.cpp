/*
 * Reads what the long-form call sheet prints beyond the shared call sheet day: the production
 * office, a location address per schedule row, the day's breakdown elements with their scene
 * numbers, the category captions and the next day breaks. Each function runs its own read-only
 * queries and closes every recordset before returning. ScheduleRowAddresses and DayElementScenes
 * work from the stripIds of a CallSheetDay the caller has already loaded.
 */
#include "reports/day/call_sheet_long_parts.h"

#include <algorithm>
#include <map>

#include "component/component.h"
#include "component/query_helpers.h"
#include "reports/day/call_sheet_day.h"
#include "reports/day/call_sheet_queries.h"

namespace vantprint {

namespace {

// A NULL field reads as 0, so a strip with no location maps to id 0.
std::int32_t IdField(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  return v.IsNull() ? 0 : static_cast<std::int32_t>(v.Number());
}

// Columns are 1-based. A column past the end gives "", and so does first 0, because first - 1
// wraps to the largest size_t. Example: a 22-character text gives the state from columns 21-22 and
// "" for the postcode at column 23.
std::string Columns(const std::string& text, size_t first, size_t count = std::string::npos) {
  return first - 1 < text.size() ? Trimmed(text.substr(first - 1, count)) : "";
}

// Only non-empty parts are joined, so the separator never leads or doubles: appending "ST" with ",
// " to "" gives "ST", and to "City" gives "City, ST".
void Append(std::string& text, const std::string& part, const char* separator) {
  if (part.empty()) return;
  text += text.empty() ? part : separator + part;
}

}  // namespace

// The state and postcode are joined with a space, then added after the city with a comma, each
// only when present. An empty city with state "ST" and postcode "12345" gives "ST 12345"; an empty
// state gives "City, 12345".
std::string ProductionOffice::CityLine() const {
  std::string line = city;
  std::string statePost = state;
  Append(statePost, postcode, " ");
  Append(line, statePost, ", ");
  return line;
}

// Only the first SYSDATA41 row in SUBKEY, SUBKEYUPLO order is read; with no row, every field stays
// empty.
ProductionOffice LoadProductionOffice(Component& c) {
  ProductionOffice office;
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("SYSDATA41") +
                                    " ORDER BY SUBKEY, SUBKEYUPLO");
  if (!rs.IsEOF()) {
    const std::string address = FieldText(rs, "DATA1");
    office.street = Columns(address, 1, 20);
    office.state = Columns(address, 21, 2);
    office.postcode = Columns(address, 23);
    office.city = Trimmed(FieldText(rs, "SUBKEYUPLO"));
    office.phone = Trimmed(FieldText(rs, "DATA2"));
    office.fax = Trimmed(FieldText(rs, "DATA3"));
  }
  CloseRecordset(rs);
  return office;
}

std::vector<std::string> ScheduleRowAddresses(Component& c, const CallSheetDay& day) {
  // The rows as the call sheet groups them: a new row where the set or day/night changes.
  std::vector<std::int32_t> locations;
  // In board order, a row starts at the first strip and wherever NAME or DAY_NITE differs from the
  // strip before. A set that comes back later in the day opens a second row, and each row takes
  // the LOCATIONID of its first strip.
  Recordset rs =
      ROsqlString(c, "SELECT STRIPID, NAME, DAY_NITE, LOCATIONID FROM SCD WHERE STRIPID IN (" +
                         IdList(day.stripIds) + ") ORDER BY SEQ_NUM");
  std::string set, dayNight;
  for (bool first = true; !rs.IsEOF(); rs.MoveNext(), first = false) {
    const std::string rowSet = FieldText(rs, "NAME");
    const std::string rowDayNight = FieldText(rs, "DAY_NITE");
    if (first || rowSet != set || rowDayNight != dayNight) {
      locations.push_back(IdField(rs, "LOCATIONID"));
      set = rowSet;
      dayNight = rowDayNight;
    }
  }
  CloseRecordset(rs);

  // Location ids can repeat and can be 0. The map keeps one address per id, and no query runs when
  // there are no rows.
  std::map<std::int32_t, std::string> addresses;
  std::string ids;
  for (std::int32_t id : locations) Append(ids, std::to_string(id), ",");
  if (!ids.empty()) {
    rs = ROsqlString(c,
                     "SELECT Locations.LOCATIONID, ADDRESSES.ADDRESS1, ADDRESSES.CITY, "
                     "ADDRESSES.STATE FROM Locations INNER JOIN ADDRESSES ON Locations.ADDRESSID "
                     "= ADDRESSES.ADDRESSID WHERE Locations.LOCATIONID IN (" +
                         ids + ")");
    for (; !rs.IsEOF(); rs.MoveNext()) {
      std::string address;
      for (const char* field : {"ADDRESS1", "CITY", "STATE"}) {
        Append(address, Trimmed(FieldText(rs, field)), ", ");
      }
      addresses[IdField(rs, "LOCATIONID")] = address;
    }
    CloseRecordset(rs);
  }
  std::vector<std::string> rows;
  // Rows keep the grouping order, and a location without an ADDRESSES match gives "", so there is
  // one entry per row.
  for (std::int32_t id : locations) {
    auto found = addresses.find(id);
    rows.push_back(found == addresses.end() ? "" : found->second);
  }
  return rows;
}

std::vector<ElementScenes> DayElementScenes(Component& c, const CallSheetDay& day,
                                            const std::vector<std::int32_t>& categories) {
  std::vector<ElementScenes> elements;
  // Either list empty returns without querying.
  if (day.stripIds.empty() || categories.empty()) return elements;
  std::string list;
  for (std::int32_t category : categories) Append(list, std::to_string(category), ",");
  Recordset rs = ROsqlString(
      c,
      "SELECT ATTRIBUTES.ATTRIBUTE, ATTRIBUTES.CATEGORY, ATTRIBUTES.SEQ_NUM AS ELEMENTSEQ, "
      "ATTRIBUTES.DESCRIPT, SCD.SCENENUM, SCD.SEQ_NUM AS STRIPSEQ FROM (BD INNER JOIN ATTRIBUTES "
      "ON BD.ATTRIBUTE = ATTRIBUTES.ATTRIBUTE) INNER JOIN SCD ON BD.STRIPID = SCD.STRIPID WHERE "
      "BD.STRIPID IN (" +
          IdList(day.stripIds) + ") AND ATTRIBUTES.CATEGORY IN (" + list +
          ") ORDER BY ATTRIBUTES.CATEGORY, ATTRIBUTES.SEQ_NUM, ATTRIBUTES.DESCRIPT, SCD.SEQ_NUM");
  // The ORDER BY keeps each element's rows together, so a change of ATTRIBUTE starts a new entry.
  // Its scenes follow SCD.SEQ_NUM, and blank or repeated scene numbers are skipped.
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::int32_t element = IdField(rs, "ATTRIBUTE");
    if (elements.empty() || elements.back().element != element) {
      elements.push_back(
          {element, IdField(rs, "CATEGORY"), Trimmed(FieldText(rs, "DESCRIPT")), {}});
    }
    const std::string scene = Trimmed(FieldText(rs, "SCENENUM"));
    std::vector<std::string>& scenes = elements.back().scenes;
    if (!scene.empty() && std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
      scenes.push_back(scene);
    }
  }
  CloseRecordset(rs);
  // In the order the categories were chosen.
  std::stable_sort(elements.begin(), elements.end(), [&](const auto& a, const auto& b) {
    // A category's rank is its position in the chosen list. With categories {7, 3}, the elements
    // of 7 move ahead of those of 3, and stable_sort keeps the SQL order within each category.
    auto rank = [&](std::int32_t category) {
      return std::find(categories.begin(), categories.end(), category) - categories.begin();
    };
    return rank(a.category) < rank(b.category);
  });
  return elements;
}

std::string SceneNote(const std::vector<std::string>& scenes) {
  if (scenes.empty()) return "";
  std::string list;
  for (const std::string& scene : scenes) Append(list, scene, ", ");
  return (scenes.size() == 1 ? "(Sc. " : "(Scs. ") + list + ")  ";
}

std::vector<ElementCategory> ElementCategories(Component& c) {
  std::vector<ElementCategory> categories;
  // The category number comes from XREFNUM, and is 0 when that field is NULL.
  Recordset rs = ROsqlString(c, "SELECT * FROM DATA WHERE KEY = " + SqlQuote("[*BDITM*]") +
                                    " AND DATA3 = " + SqlQuote("LISTBOX") + " ORDER BY SEQ_NUM");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    categories.push_back({IdField(rs, "XREFNUM"), Trimmed(FieldText(rs, "SUBKEYUPLO")),
                          Trimmed(FieldText(rs, "DATA4"))});
  }
  CloseRecordset(rs);
  return categories;
}

std::vector<float> FollowingDayBreaks(Component& c, float seq, int count) {
  std::vector<float> days;
  if (count <= 0) return days;
  Recordset rs = ROsqlString(c, "SELECT SEQ_NUM FROM SCD WHERE " + std::string(kSeparator) +
                                    " AND BOARD_STRIP = True AND FLAGS LIKE \"2*\" AND SEQ_NUM > " +
                                    SeqText(seq) + " ORDER BY SEQ_NUM");
  // Only board separators whose FLAGS match "2*" and come after seq are read. Reading stops at
  // count, so fewer come back near the end of the board.
  for (; !rs.IsEOF() && static_cast<int>(days.size()) < count; rs.MoveNext()) {
    days.push_back(static_cast<float>(rs.Field("SEQ_NUM").Number()));
  }
  CloseRecordset(rs);
  return days;
}

}  // namespace vantprint
