/*
 * Prints the duty list by turning the chosen day's key into sequence bounds and building an SQL
 * condition on ATTRIBUTES for the elements on that day's board strips. Queries built from that
 * condition go to the layout engine as launch argument 1. Ungrouped, a single layout run lists the
 * elements. Grouped, each person linked to a selected element gets a page of their own, or only
 * the chosen person when one is given, with the name in the personNameHeading variable. The day
 * bounds and the heading also reach the layout as variables.
 */
#include "reports/lists/duty_list.h"

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/number_text.h"
#include "component/query_helpers.h"
#include "layouts/layouts.h"
#include "output/output_device.h"
#include "output/page_frame.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

// -1 marks "all days" in every DayBounds field, and DutyElementCondition checks currDaySEQ against
// it to choose the whole-board condition.
constexpr double kAllDays = -1;

struct DayBounds {
  double currDaySEQ = kAllDays;
  double currDayID = kAllDays;
  double prevDaySEQ = kAllDays;
};

// The key "45~812" gives currDaySEQ 45, currDayID 812 and prevDaySEQ from PreviousDayBreak(c, 45).
// An empty key, or one whose leading number is 0 such as "0~0", leaves all three at -1. A key with
// no '~' gives currDayID 0.
DayBounds ReadDay(Component& c, const std::string& dayKey) {
  DayBounds day;
  size_t cut = dayKey.find('~');
  double seq = LeadingNumber(dayKey.substr(0, cut));
  if (seq == 0) return day;
  day.currDaySEQ = seq;
  day.currDayID = cut == std::string::npos ? 0 : LeadingNumber(dayKey.substr(cut + 1));
  day.prevDaySEQ = PreviousDayBreak(c, seq);
  return day;
}

std::string ElementsQuery(const std::string& condition) {
  return "SELECT * FROM ATTRIBUTES WHERE " + condition + " ORDER BY DESCRIPT";
}

// Prints one layout page group with the body query as layout argument 1.
bool PrintDutyLayout(Component& c, std::int32_t layoutId, const std::string& query,
                     const VariableTable& variables) {
  // The layout reads its body query from launchRecord[1], so the slot is overwritten before every
  // run and each person's page sees its own query. Any result other than Done counts as failure.
  c.launchRecord[1] = query;
  ColumnTables tables;
  return PrintLayout(c, layoutId, true, true, tables, variables) == LayoutResult::Done;
}

}  // namespace

// Both comparisons are strict: with prevDaySEQ 30 and currDaySEQ 45, the strips taken have SEQ_NUM
// above 30 and below 45, leaving out the two day-break strips themselves.
std::string DutyElementCondition(double currDaySEQ, double prevDaySEQ, bool includeCast) {
  std::string condition;
  if (currDaySEQ == kAllDays) {
    // Over the whole board each element is looked for among its own links, which stops at the
    // first on a board strip; gathering the elements of every board strip first would read every
    // link of the board.
    condition =
        "EXISTS (SELECT * FROM BD INNER JOIN SCD ON SCD.STRIPID = BD.STRIPID WHERE BD.ATTRIBUTE "
        "= ATTRIBUTES.ATTRIBUTE AND SCD.BOARD_STRIP = True AND SCD.SEPARATOR_STRIP = False)";
  } else {
    // One day's strips are few and found by their positions.
    condition =
        "ATTRIBUTE IN (SELECT DISTINCT ATTRIBUTE FROM BD WHERE STRIPID IN (SELECT DISTINCT "
        "STRIPID FROM SCD WHERE SEQ_NUM > " +
        NumberText(prevDaySEQ) + " AND SEQ_NUM < " + NumberText(currDaySEQ) +
        " AND BOARD_STRIP = True AND SEPARATOR_STRIP = False))";
  }
  // Appended with AND, so the cast exclusion applies to both the whole-board and the one-day
  // condition. Categories are matched by their DESCRIPT names.
  if (!includeCast)
    condition += " AND CATEGORY NOT IN (SELECT CATEGORY FROM CATEGORIES WHERE DESCRIPT = " +
                 SqlQuote("Cast") + " OR DESCRIPT = " + SqlQuote("Extras") +
                 " OR DESCRIPT = " + SqlQuote("Bits/Doubles") + ")";
  return condition;
}

bool PrintDutyList(Component& c, const DutyListChoice& choice) {
  if (!HasOutputDevice(c)) return false;
  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  DayBounds day = ReadDay(c, choice.dayKey);
  bool allDays = day.currDaySEQ == kAllDays;
  VariableTable variables = {
      {"currDaySEQ", NumberText(day.currDaySEQ)},
      {"currDayID", NumberText(day.currDayID)},
      {"prevDaySEQ", NumberText(day.prevDaySEQ)},
      {"dateHeading", allDays ? std::string(kAllDaysHeading) : choice.dayCaption},
      {"personNameHeading", ""}};
  std::string condition = DutyElementCondition(day.currDaySEQ, day.prevDaySEQ, choice.includeCast);
  OutputDevice& device = *c.outputDevice;

  // An ungrouped list with a person chosen is refused with a notice before any document is
  // started.
  if (!choice.grouped) {
    if (choice.personId != 0) {
      c.ui->Notify(kUngroupedWithName);
      return false;
    }
    device.StartDoc();
    if (!PrintDutyLayout(c, kUngroupedDutyListLayout, ElementsQuery(condition), variables))
      return false;
    device.EndDoc();
    return true;
  }

  // A chosen person is queried directly, whether or not they hold an element of the day; the
  // per-person query below then narrows their elements.
  std::string peopleQuery =
      choice.personId != 0
          ? "SELECT * FROM PEOPLE WHERE PERSONID = " + std::to_string(choice.personId)
          : "SELECT * FROM PEOPLE WHERE PERSONID IN (SELECT PERSONID FROM PEOPLEATTRIBS WHERE "
            "ATTRIBUTE IN (SELECT ATTRIBUTE FROM ATTRIBUTES WHERE " +
                condition + ")) ORDER BY LASTNAME, FIRSTNAME, MIDDLEINIT";
  Recordset people = ROsqlString(c, peopleQuery);
  device.StartDoc();
  while (!people.IsEOF()) {
    // PERSONID is read as a number and converted to a 32-bit integer for the name lookup and the
    // query text.
    std::int32_t person = static_cast<std::int32_t>(people.Field("PERSONID").Number());
    SetLayoutVariable(variables, "personNameHeading", crew->PersonName(person));
    // Narrows the day's elements to those linked to this person through PEOPLEATTRIBS.
    std::string query = ElementsQuery(condition +
                                      " AND ATTRIBUTE IN (SELECT DISTINCT ATTRIBUTE FROM "
                                      "PEOPLEATTRIBS WHERE PERSONID = " +
                                      std::to_string(person) + ")");
    if (!PrintDutyLayout(c, kGroupedDutyListLayout, query, variables)) {
      CloseRecordset(people);
      return false;
    }
    people.MoveNext();
    // A new page is started only between people, so the document does not end on an empty page.
    if (!people.IsEOF()) device.NewPage();
  }
  device.EndDoc();
  CloseRecordset(people);
  return true;
}

}  // namespace vantprint
