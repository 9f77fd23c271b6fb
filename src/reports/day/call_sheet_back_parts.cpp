/*
 * Reads the database data the back page prints: crew positions with their departments, the largest
 * count of each element the day's strips need, the people assigned to each element, and the day's
 * comment lines. Each function runs one query through ROsqlString, walks the recordset to its end,
 * and closes it before returning. Ids go through IdOf, which reads null as 0. ShortName shortens
 * the names of the assigned people.
 */
#include "reports/day/call_sheet_back_parts.h"

#include <algorithm>
#include <cmath>

#include "companions/crew_directory.h"
#include "component/query_helpers.h"
#include "data/recordset.h"
#include "reports/day/call_sheet_day.h"

namespace vantprint {

namespace {

std::int32_t IdOf(const Recordset& rs, const char* field) {
  const Value& v = rs.Field(field);
  // Rounds to the nearest integer, so 12.6 gives 13; null gives 0.
  return v.IsNull() ? 0 : static_cast<std::int32_t>(std::lround(v.Number()));
}

}  // namespace

std::vector<CrewPosition> CrewPositions(Component& c, std::int32_t crewCategory) {
  std::vector<CrewPosition> positions;
  Recordset rs = ROsqlString(
      c,
      "SELECT ATTRIBUTES.ATTRIBUTE, ATTRIBUTES.DESCRIPT, ATTRIBUTES.SUBCAT1, SUBCATS.DESCRIPT AS "
      "DEPARTMENT, SUBCATS.RECID AS DEPARTMENTID FROM ATTRIBUTES LEFT JOIN SUBCATS ON "
      "ATTRIBUTES.SUBCAT1 = SUBCATS.RECID WHERE ATTRIBUTES.CATEGORY = " +
          std::to_string(crewCategory) + " ORDER BY SUBCATS.SEQ_NUM, ATTRIBUTES.SEQ_NUM");
  // Positions without a department are held back and appended after the loop, so they follow every
  // department's positions whatever their SEQ_NUM.
  std::vector<CrewPosition> loose;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    CrewPosition p{IdOf(rs, "ATTRIBUTE"), Trimmed(FieldText(rs, "DESCRIPT")), IdOf(rs, "SUBCAT1"),
                   Trimmed(FieldText(rs, "DEPARTMENT"))};
    // A null DEPARTMENTID means the left join found no SUBCATS row for SUBCAT1.
    if (rs.Field("DEPARTMENTID").IsNull()) {
      // A position outside every department would be lost by a plain join; it closes the list.
      p.department = 0;
      p.departmentName = "OTHER";
      loose.push_back(std::move(p));
    } else {
      positions.push_back(std::move(p));
    }
  }
  CloseRecordset(rs);
  positions.insert(positions.end(), loose.begin(), loose.end());
  return positions;
}

std::map<std::int32_t, int> CrewRequired(Component& c, const CallSheetDay& day,
                                         std::int32_t crewCategory) {
  std::map<std::int32_t, int> required;
  // IdList gives "0" for a day without strips, so the IN list is never empty.
  Recordset rs = ROsqlString(c,
                             "SELECT DISTINCT ATTRIBUTE, NUMREQUIRED, STRIPID FROM BD WHERE "
                             "CATEGORY = " +
                                 std::to_string(crewCategory) + " AND STRIPID IN (" +
                                 IdList(day.stripIds) + ")");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // A new element starts at 0 in the map and keeps the largest count. If one strip needs 2 and
    // another needs 3, the result is 3; a negative or null count leaves 0.
    int& most = required[IdOf(rs, "ATTRIBUTE")];
    most = std::max(most, static_cast<int>(IdOf(rs, "NUMREQUIRED")));
  }
  CloseRecordset(rs);
  return required;
}

std::map<std::int32_t, std::vector<std::string>> AssignedPeople(Component& c, CrewDirectory& crew,
                                                                const CallSheetDay& day) {
  std::vector<std::int32_t> strips = day.stripIds;
  // Adds the separator's own strip, so people assigned to the day itself are counted too.
  strips.push_back(day.stripId);
  std::map<std::int32_t, std::vector<std::string>> people;
  Recordset rs = ROsqlString(
      c, "SELECT ATTRIBUTE, PERSONID FROM ASSIGNMENTS WHERE STRIPID IN (" + IdList(strips) + ")");
  // The person ids already taken for each element, so a person assigned on several strips is
  // listed once, in the order the rows arrive.
  std::map<std::int32_t, std::vector<std::int32_t>> seen;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    const std::int32_t element = IdOf(rs, "ATTRIBUTE");
    const std::int32_t person = IdOf(rs, "PERSONID");
    std::vector<std::int32_t>& ids = seen[element];
    if (std::find(ids.begin(), ids.end(), person) != ids.end()) continue;
    ids.push_back(person);
    const std::string name = ShortName(crew.PersonName(person));
    // A person whose name shortens to nothing is marked as seen but is not listed.
    if (!name.empty()) people[element].push_back(name);
  }
  CloseRecordset(rs);
  return people;
}

std::string ShortName(const std::string& name) {
  const std::string trimmed = Trimmed(name);
  const size_t blank = trimmed.find(' ');
  // Only the first blank splits the name: "Mary Ann Smith" gives "M. Ann Smith", and a name
  // without a blank is returned trimmed as it is.
  if (blank == std::string::npos) return trimmed;
  // The first letter whole, also when it takes more than one byte.
  size_t letter = 1;
  // UTF-8 continuation bytes have the form 10xxxxxx. For "Émile Zola", É takes two bytes, so
  // letter becomes 2 and the result is "É. Zola".
  while (letter < trimmed.size() && (static_cast<unsigned char>(trimmed[letter]) & 0xC0) == 0x80) {
    ++letter;
  }
  return trimmed.substr(0, letter) + ". " + Trimmed(trimmed.substr(blank + 1));
}

std::vector<std::string> DayComments(Component& c, std::int32_t dayStripId) {
  std::vector<std::string> lines;
  Recordset rs =
      ROsqlString(c, "SELECT DATA1, DATA2, DATA4 FROM DATA WHERE KEY = " + SqlQuote("SYSDATA47") +
                         " AND XREFNUM = " + std::to_string(dayStripId) + " ORDER BY SUBKEY");
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // Each row adds three lines, empty ones included, so blank lines inside the comments survive.
    for (const char* field : {"DATA1", "DATA2", "DATA4"}) lines.push_back(FieldText(rs, field));
  }
  CloseRecordset(rs);
  while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
  return lines;
}

}  // namespace vantprint
