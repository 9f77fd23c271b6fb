/*
 * Reads the title facts from the project once and prints the title block and the rule under it.
 * PrintTitleBlock centres the company and the title, then prints two columns that start on the
 * same line: the crew labels and names at the left, and the shooting days and dates at the right.
 * The pen ends below whichever column is taller. PrintTitleRule then adds an optional caption, a
 * heavy rule and the body font.
 */
#include "reports/schedule/title_block.h"

#include <algorithm>

#include "companions/crew_directory.h"
#include "component/nothing_to_print.h"
#include "component/query_helpers.h"
#include "output/date_formats.h"
#include "output/page_frame.h"
#include "schedule/schedule.h"

namespace vantprint {

namespace {

// The crew block: labels at x = 700, names after the widest label.
constexpr double kCrewLeft = 700;
// These labels pair by index with kCrewJobs and TitleFacts::crew.
constexpr const char* kCrewLabels[4] = {
    "PRODUCER:", "DIRECTOR:", "PRODUCTION MANAGER:", "1ST ASST. DIRECTOR:"};
constexpr const char* kCrewJobs[4] = {"Producer", "Director", "Production Manager", "1st A.D."};
// Its trailing spaces set the gap between the labels and the names.
constexpr const char* kWidestLabel = "PRODUCTION MANAGER:  ";
// Air between a crew name and the dates at the right.
constexpr double kCrewGap = 120;
// The rule under the block.
constexpr double kRuleWidth = 3;

std::string DayDate(Component& c, const std::string& dayRecord) {
  // Only the first 10 characters of the day record are taken as the date. If formatting gives an
  // empty text, "Date is TBD" is printed instead.
  std::string date = FormatFullDayDate(c.DateFormats, dayRecord.substr(0, 10));
  return date.empty() ? "Date is TBD" : date;
}

}  // namespace

TitleFacts ReadTitleFacts(Component& c, CrewDirectory& crew) {
  TitleFacts facts;
  facts.company = TrimBlanks(DataLookup(c, "[*PRODUCTION_COMPANY*]", "", "DATA1"));
  facts.title = TrimBlanks(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA1"));
  facts.productionNumber = TrimBlanks(DataLookup(c, "[*PROJECT_TITLE*]", "", "DATA3"));
  const std::int32_t crewCategory = crew.CategoryNumber("Crew");
  for (int i = 0; i < 4; ++i) {
    // Without a "Crew" category, or without an element for the job, that crew line stays empty.
    const std::int32_t job = crewCategory ? crew.ElementId(crewCategory, kCrewJobs[i]) : 0;
    facts.crew[i] = job ? crew.AssignedPersonText(job) : "";
  }
  // The first and the last day break, each read alone rather than every day of the board.
  const std::string days = DayBreakQuery();
  // Puts TOP 1 after the leading "SELECT" of the day-break query. The DESC form assumes the query
  // ends with its ORDER BY, so the same query returns the last day.
  Recordset first = ROsqlString(c, "SELECT TOP 1" + days.substr(std::string("SELECT").size()));
  if (!first.IsEOF()) {
    Recordset last =
        ROsqlString(c, "SELECT TOP 1" + days.substr(std::string("SELECT").size()) + " DESC");
    facts.hasDays = true;
    facts.firstDate = DayDate(c, FieldText(first, "NAME"));
    facts.lastDate = DayDate(c, FieldText(last, "NAME"));
    // TOTDAYS is read at the last day's SEQ_NUM. If there is nothing to print, shootingDays keeps
    // its default of "0".
    std::string total = GetCallsheetVariable(c, "TOTDAYS", last.Field("SEQ_NUM").Number());
    if (total != kNothingToPrint) facts.shootingDays = TrimBlanks(total);
    CloseRecordset(last);
  }
  CloseRecordset(first);
  return facts;
}

std::string TitleLine(const TitleFacts& facts) {
  if (facts.productionNumber.empty()) return facts.title;
  return facts.title + " - PROD# " + facts.productionNumber;
}

void PrintTitleBlock(ScheduleSheet& sheet, const TitleFacts& facts, const std::string& titleLine) {
  OutputDevice& d = sheet.device();
  SetDeviceFont(d, "Arial", 12);
  sheet.NextLine();
  sheet.Centered(kCrewLeft, d.CurrentY(), facts.company);
  sheet.NextLine();
  if (titleLine.empty()) {
    sheet.Centered(kCrewLeft, d.CurrentY(), TitleLine(facts));
  } else {
    SetDeviceFont(d, "Arial", 12, true, false, true);
    sheet.Centered(kCrewLeft, d.CurrentY(), titleLine);
    SetDeviceFont(d, "Arial", 12);
  }
  sheet.NextLine();
  sheet.NextLine();

  SetDeviceFont(d, "Courier New", 10);
  const double crewTop = d.CurrentY();
  const double line = LineHeight(d);
  const double namesAt = kCrewLeft + d.TextWidth(kWidestLabel);

  // The days and dates at the right, starting on the producer's line.
  SetDeviceFont(d, "Courier New", 10, false, false, true);
  const std::string days =
      "FILM SHOOTS - " + facts.shootingDays + (facts.shootingDays == "1" ? " DAY:" : " DAYS:");
  // The days text ends at the right edge, with five spaces' width in front of it; the dates below
  // use the same x.
  const double daysAt = sheet.Width() - d.TextWidth("     " + days);
  sheet.TextAt(daysAt, crewTop, days);

  // The crew at the left, a long name wrapped short of the dates.
  SetDeviceFont(d, "Courier New", 10);
  double crewY = crewTop;
  for (int i = 0; i < 4; ++i) {
    sheet.TextAt(kCrewLeft, crewY, kCrewLabels[i]);
    // Wrapped returns the height it used, so a long name pushes the next label down.
    crewY += sheet.Wrapped(namesAt, crewY, daysAt - kCrewGap - namesAt, facts.crew[i]);
  }
  SetDeviceFont(d, "Courier New", 10, false, false, true);
  // The dates start one line below the days heading.
  double y = crewTop + line;
  if (facts.hasDays) {
    for (const std::string& text :
         {facts.firstDate, std::string(" -- THROUGH -- "), facts.lastDate}) {
      sheet.TextAt(daysAt, y, text);
      y += line;
    }
  }
  d.SetFontUnderline(false);
  // Leaves the pen below the taller column, so neither the crew nor the dates are overprinted.
  d.SetCurrentY(std::max(y, crewY));
  d.SetCurrentX(sheet.X(0));
}

void PrintTitleRule(ScheduleSheet& sheet, const std::string& caption) {
  OutputDevice& d = sheet.device();
  if (!caption.empty()) {
    SetDeviceFont(d, "Arial", 12, true);
    sheet.NextLine();
    sheet.Centered(0, d.CurrentY(), caption);
    sheet.NextLine();
  }
  sheet.ParagraphBreak();
  const double y = d.CurrentY();
  d.SetPenWidth(kRuleWidth);
  d.SetPenStyle(0);
  // The rule runs from the area's left edge to its right edge, drawn three times the normal pen
  // width. The pen is then set back to 1.
  d.DrawLine(sheet.X(0), y, sheet.area().right, y);
  d.SetPenWidth(1);
  SetDeviceFont(d, "Arial", 10);
  sheet.ParagraphBreak();
}

}  // namespace vantprint
