// The front page of the production report, top to bottom: title, logo and day box; the header
// facts; sets, location and the day's times; the script totals beside the scenes completed; film
// use and rolls; the cast's work times; the extras; the signatures.
#include <algorithm>
#include <cmath>
#include <variant>

#include "companions/crew_directory.h"
#include "component/component.h"
#include "component/query_helpers.h"
#include "component/stored_image.h"
#include "data/recordset.h"
#include "output/date_formats.h"
#include "output/dates.h"
#include "output/page_frame.h"
#include "output/value_format.h"
#include "progress/wait_box.h"
#include "reports/day/day_reports.h"
#include "reports/production/production_report.h"
#include "reports/production/report_cells.h"
#include "schedule/page_length.h"

namespace vantprint {

namespace {

constexpr const char* kTitle = "PRODUCTION REPORT";
constexpr double kTitleFontSize = 11;
constexpr double kBodyFontSize = 8;
constexpr double kTableFontSize = 7;
// The cast table is set smaller than the other tables because it has sixteen columns.
constexpr double kWorkTimeFontSize = 6.5;
constexpr double kWorkTimeHeadingFontSize = 6;
// Logo (or project title) at the left, company centred, the day box at the right.
constexpr double kLogoTopGap = 350;
// The company name's top sits this far below the page top, level with the logo.
constexpr double kCompanyGap = 350;
// The company block is centred on the full page width, from d.PageWidth(), not between the area's
// left and right edges.
constexpr double kCentreBlockWidth = 4600;
constexpr double kDayBoxWidth = 2800;
// This is the height of the day box's outline. The title block ends at whichever is lower, this
// box or the logo.
constexpr double kDayBoxHeight = 1350;
constexpr double kDayBoxPad = 100;
constexpr double kDayBoxValue = 1700;  // values past the box's left edge
constexpr double kDayBoxRow = 220;
// Header facts: two columns of label and value.
constexpr double kFactsGap = 180;
constexpr double kFactLabel = 50;       // past the block edge
constexpr double kFactValue = 1600;     // past the label
constexpr double kSecondColumn = 5400;  // past the block edge
constexpr double kFactRow = 220;
constexpr double kFactLabelFontSize = 7;
constexpr double kBlockGap = 140;
// The times line: four label and value pairs across the block.
constexpr double kTimesColumn = 2700;
// The script totals at the left, the scenes completed today at the right.
constexpr double kTotalsLabelWidth = 800;
constexpr double kTotalsColumnWidth = 1000;
constexpr double kAddedWidth = 1300;
constexpr double kSideBySideGap = 150;
// Film use at the left, takes and rolls at the right.
constexpr double kFilmLabelWidth = 1100;
constexpr double kFilmColumnWidth = 1000;
constexpr double kRollsLabelWidth = 1750;
// The cast's work times: cast and character, four status columns, ten time columns.
constexpr double kCastWidth = 1500;
constexpr double kCharacterWidth = 1220;
constexpr double kStatusWidth = 320;
// The cast columns add up to 1500 + 1220 + 4×320 + 10×680 = 10800, the same total as the group
// headings and as the extras columns.
constexpr double kTimeWidth = 680;
// The extras.
constexpr double kExtraNameWidth = 3400;
constexpr double kExtraNumberWidth = 700;
constexpr double kExtraRateWidth = 1100;
constexpr double kExtraCallWidth = 1100;
constexpr double kExtraMealWidth = 2100;
constexpr double kExtraHoursWidth = 1200;
constexpr double kSignaturesGap = 200;

// Holds the state shared by one front page's drawing steps. Its references point at objects owned
// by PrintProductionReportFront and live only as long as that call. The three running totals are
// filled in after construction.
struct FrontPage {
  Component& c;
  OutputDevice& device;
  WaitBox& progress;
  CrewDirectory& crew;
  const ShootDayRow& day;
  const ShotRecord& shot;  // what was shot, for the totals
  // The running totals of the day: before today, today and to date.
  ScriptTotalsResult before{}, today{}, toDate{};
  double right = 0;
  double top = 0;
  double bottom = 0;
};

// For example, ordinal 5 gives "DAY 5   " followed by the medium date.
std::string DayLine(const ShootDayRow& day) {
  return "DAY " + std::to_string(day.ordinal) + "   " + MediumDateOf(day);
}

// Ends the page and starts a continuation sheet; returns where the blocks go on.
double ContinuationSheet(FrontPage& p) {
  // Each continuation sheet repeats the heading with "(continued)". The body font is then set
  // again, so callers measure the next rows with it.
  p.device.NewPage();
  const double y = DrawSheetHeading(p.device, p.top, kTitle, DayLine(p.day) + "   (continued)");
  SetDeviceFont(p.device, "Arial", kBodyFontSize);
  return y;
}

// Returns y unchanged when the block fits above bottom; otherwise it starts a continuation sheet
// and returns that sheet's top. Blocks are not split here, so a block taller than a whole sheet
// still runs past bottom.
double RoomFor(FrontPage& p, double y, double height) {
  return y + height <= p.bottom ? y : ContinuationSheet(p);
}

std::string Number(long value) {
  return FormatNumber(static_cast<double>(value), "General Number");
}

// The length is given as 0 whole pages plus the count of eighths. An empty result from
// PageLengthText prints as "0".
std::string PagesText(long eighths) {
  const std::string text = PageLengthText({0, static_cast<int>(eighths)});
  return text.empty() ? "0" : text;
}

// Draws the title, the logo (or title), the company and the day box, all measured from the same
// top. Returns the lower of the logo's bottom and the day box's bottom.
double DrawTitleBlock(FrontPage& p, const ProjectFacts& facts, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kTitleFontSize, true);
  PrintCentered(d, kCallSheetLeft, p.right, top, kTitle);

  DrawLogoOrTitle(p.c, d, facts.title, top + kLogoTopGap);

  {
    // The saver restores font and alignment, so the centred bold company text does not leak into
    // the day box.
    DeviceStateSaver saved(d);
    SetDeviceFont(d, "Arial", 9, true);
    d.SetTextAlign(1);
    d.TextBox(facts.company, (d.PageWidth() - kCentreBlockWidth) / 2, top + kCompanyGap,
              kCentreBlockWidth, kLogoHeight);
  }

  // The day box: its heading strip, the day, its date and the two calls.
  const double boxLeft = p.right - kDayBoxWidth;
  {
    DeviceStateSaver saved(d);
    SetDeviceFont(d, "Arial", kBodyFontSize);
    // The heading strip is drawn first. The outline goes over it with a 20-wide pen and a
    // transparent brush, so the strip stays visible.
    const double headingBottom = DrawHeadingCellsAt(d, boxLeft, top, kDayBoxWidth, "DAY / DATE");
    d.SetPen({20, 0, kBlack});
    d.SetBrushStyle(kBrushTransparent);
    d.DrawRectangle(boxLeft, top, p.right, top + kDayBoxHeight);
    double y = headingBottom + 60;
    SetDeviceFont(d, "Arial", 12, true);
    PutText(d, boxLeft + kDayBoxPad, y, "DAY " + std::to_string(p.day.ordinal));
    y += d.TextHeight("X") + 60;
    SetDeviceFont(d, "Arial", kBodyFontSize);
    // days == 0 means the stored date could not be parsed, so the raw text is printed. Otherwise
    // it prints the weekday name, a comma and the long date.
    const DateSerial date = ParseStoredDate(p.day.date);
    PutText(d, boxLeft + kDayBoxPad, y,
            date.days == 0
                ? p.day.date
                : FormatDate(date, "dddd") + ", " + FormatLongDate(p.c.DateFormats, date));
    y += kDayBoxRow + 40;
    SetDeviceFont(d, "Arial", kBodyFontSize, true);
    PutText(d, boxLeft + kDayBoxPad, y, "REHEARSAL CALL");
    PutText(d, boxLeft + kDayBoxValue, y, MediumTime(p.day.rehearsalCall));
    y += kDayBoxRow;
    PutText(d, boxLeft + kDayBoxPad, y, "CREW CALL");
    PutText(d, boxLeft + kDayBoxValue, y, MediumTime(p.day.crewCall));
  }
  // For example, with kLogoTopGap 350 the block ends at top plus the larger of 350 + kLogoHeight
  // and 1350.
  return std::max(top + kLogoTopGap + kLogoHeight, top + kDayBoxHeight);
}

double DrawHeaderFacts(FrontPage& p, const ProjectFacts& facts, const std::string& startDate,
                       double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double left = kCallSheetLeft + kFactLabel;
  const double second = kCallSheetLeft + kSecondColumn;
  // Labels are bold at 7 points and drawn 20 lower than their values. Each value is cut to the
  // width from its start to the area's right edge.
  auto fact = [&](double x, double y, const char* label, const std::string& value) {
    DeviceStateSaver saved(d);
    SetDeviceFont(d, "Arial", kFactLabelFontSize, true);
    PutText(d, x, y + 20, label);
    SetDeviceFont(d, "Arial", kBodyFontSize);
    PutText(d, x + kFactValue, y, CutToWidth(d, value, p.right - x - kFactValue));
  };
  double y = top;
  // startDate is the first shooting day's date, passed in by the caller. ShortDateOrUnknown turns
  // it into a short date, or its "unknown" form for an empty or unusable date.
  fact(left, y, "START DATE:", ShortDateOrUnknown(p.c, startDate));
  fact(second, y, "EXEC PRODUCER:", CrewPerson(p.crew, "Executive Producer"));
  y += kFactRow;
  fact(left, y, "SCHEDULED FINISH:", ShortDateOrUnknown(p.c, ScheduledFinishDate(p.c)));
  fact(second, y, "PRODUCER:", CrewPerson(p.crew, "Producer"));
  y += kFactRow;
  fact(left, y, "PRODUCTION #:", facts.productionNumber);
  fact(second, y, "DIRECTOR:", CrewPerson(p.crew, "Director"));
  y += kFactRow;
  fact(left, y, "TITLE:", facts.title);
  return y + kFactRow;
}

// SETS, LOCATION and the times line.
double DrawWhereAndWhen(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kBodyFontSize);
  const double left = kCallSheetLeft + kFactLabel;
  // Each PutLabelValue returns the bottom of what it drew. SETS and LOCATION are followed by gaps
  // of 60 and 100.
  double y = PutLabelValue(d, left, top, "SETS:", SetsShotOn(p.c, p.day.recId)) + 60;
  y = PutLabelValue(d, left, y, "LOCATION: ", LocationOf(p.c, p.day)) + 100;
  const std::pair<const char*, std::string> times[] = {{"CREW CALL:", MediumTime(p.day.crewCall)},
                                                       {"1st SHOT:", MediumTime(p.day.firstShot)},
                                                       {"MEAL:", MealText(p.day)},
                                                       {"WRAP:", WrapText(p.day)}};
  double bottom = y;
  double x = left;
  // The four time pairs sit kTimesColumn (2700) apart. The line ends at the bottom of the tallest
  // pair.
  for (const auto& [label, value] : times) {
    bottom = std::max(bottom, PutLabelValue(d, x, y, label, value));
    x += kTimesColumn;
  }
  return bottom;
}

// The script totals table and, beside it, the scenes completed today.
double DrawScriptTotals(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kTableFontSize);
  const double totalsWidth = kTotalsLabelWidth + 4 * kTotalsColumnWidth + kAddedWidth;
  auto row = [&](const std::string& label, const ScriptTotalsResult& t) {
    return std::vector<Cell>{{label, kTotalsLabelWidth},
                             {Number(t.scenes), kTotalsColumnWidth},
                             {PagesText(t.eighths), kTotalsColumnWidth},
                             {TimeText(std::chrono::seconds(t.seconds)), kTotalsColumnWidth},
                             {Number(t.setups), kTotalsColumnWidth},
                             {Number(t.added), kAddedWidth}};
  };
  // Only the whole-script row is computed here. Prev, + and = reuse the totals computed once per
  // page in PrintProductionReportFront.
  const ScriptTotalsResult script = ScriptTotals(p.shot, TotalsMode::kWholeScript, p.day.dayValue);
  const std::vector<std::vector<Cell>> rows = {row("SCRIPT", script), row("Prev", p.before),
                                               row("+", p.today), row("=", p.toDate)};
  // Room is reserved before anything is drawn, so the table and the box beside it start together
  // on the same sheet.
  double y = RoomFor(p, top, 5 * HeadingCellsHeight(d) + 4 * CellRowHeight(d, rows[0]));
  const double tableTop = y;
  y = DrawHeadingCells(d, y,
                       {{"", kTotalsLabelWidth},
                        {"SCENES", kTotalsColumnWidth},
                        {"PAGES", kTotalsColumnWidth},
                        {"MINUTES", kTotalsColumnWidth},
                        {"SETUPS", kTotalsColumnWidth},
                        {"ADDED SCENES", kAddedWidth}},
                       kHeadingFill, kBlack);
  for (const std::vector<Cell>& cells : rows) y = DrawCentredCellRow(d, y, cells, 1);

  // The scenes completed today fill the box beside the table.
  const double boxLeft = kCallSheetLeft + totalsWidth + kSideBySideGap;
  std::string completed;
  for (const std::string& scene : ScenesCompletedOn(p.shot, p.day.recId)) {
    // Scenes are joined with ", "; a day with none prints "None".
    completed += (completed.empty() ? "" : ", ") + scene;
  }
  double boxBottom =
      DrawHeadingCellsAt(d, boxLeft, tableTop, p.right - boxLeft, "SCENES COMPLETED TODAY");
  {
    DeviceStateSaver saved(d);
    d.SetTextAlign(0);
    const double width = p.right - boxLeft - 2 * kCellInset;
    d.TextBox(completed.empty() ? "None" : completed, boxLeft + kCellInset, boxBottom + kCellInset,
              width, p.bottom - boxBottom);
    // The box ends at the lower of the table's bottom and the text's measured height (TextHei)
    // plus the insets. Its outline is drawn after the text, at the same top as the table.
    boxBottom = std::max(y, boxBottom + d.TextHei() + 2 * kCellInset);
    d.SetBrushStyle(kBrushTransparent);
    d.SetPen({1, 0, kBlack});
    d.DrawRectangle(boxLeft, tableTop, p.right, boxBottom);
  }
  return std::max(y, boxBottom);
}

// Film use with its totals at the left; takes, sound rolls and film rolls at the right.
double DrawFilmAndSound(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  SetDeviceFont(d, "Arial", kTableFontSize);
  const ScriptTotalsResult& before = p.before;
  const ScriptTotalsResult& today = p.today;
  const ScriptTotalsResult& toDate = p.toDate;
  auto filmRow = [&](const char* label, const ScriptTotalsResult& t) {
    // TOTAL is the sum of the three stock columns. For example, 1200 good, 300 waste and 100 short
    // ends give 1600.
    return std::vector<Cell>{{label, kFilmLabelWidth},
                             {Number(t.stockGood), kFilmColumnWidth},
                             {Number(t.stockWaste), kFilmColumnWidth},
                             {Number(t.stockShort), kFilmColumnWidth},
                             {Number(t.stockGood + t.stockWaste + t.stockShort), kFilmColumnWidth}};
  };
  const std::vector<std::vector<Cell>> rows = {
      filmRow("Previous ", before), filmRow("Today ", today), filmRow("To Date ", toDate)};
  double y =
      RoomFor(p, top, BarHeight() + 4 * HeadingCellsHeight(d) + 3 * CellRowHeight(d, rows[0]));
  y = DrawBar(d, y, "FILM USE   /   SOUND");
  const double tableTop = y;
  y = DrawHeadingCells(d, y,
                       {{"FILM USE", kFilmLabelWidth},
                        {"GOOD", kFilmColumnWidth},
                        {"WASTE", kFilmColumnWidth},
                        {"SHORT END", kFilmColumnWidth},
                        {"TOTAL", kFilmColumnWidth}},
                       kHeadingFill, kBlack);
  for (const std::vector<Cell>& cells : rows) y = DrawCentredCellRow(d, y, cells, 1);

  // Takes and rolls as label and value lines beside the table.
  const double left = kCallSheetLeft + kFilmLabelWidth + 4 * kFilmColumnWidth + kSideBySideGap;
  double line = tableTop + 40;
  auto fact = [&](const std::string& label, const std::string& value) {
    DeviceStateSaver saved(d);
    d.SetFontBold(true);
    PutText(d, left, line, label);
    d.SetFontBold(false);
    d.SetTextAlign(0);
    const double valueLeft = left + kRollsLabelWidth;
    d.TextBox(value, valueLeft, line, p.right - valueLeft, p.bottom - line);
    // Each line moves down by at least one line of text, by more when the value wraps, plus 50.
    line += std::max(d.TextHeight("X"), d.TextHei()) + 50;
  };
  fact("Taken Prev ", Number(before.takes));
  fact("Taken Today ", Number(today.takes));
  fact("Taken To Date ", Number(toDate.takes));
  fact("SOUND ROLLS TODAY", SoundRollsOn(p.c, p.day.recId));
  fact("FILM ROLLS TODAY", FilmRollsOn(p.c, p.day.recId));
  return std::max(y, line);
}

double DrawCast(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  const std::int32_t cast = p.crew.CategoryNumber("Cast");
  struct CastRow {
    std::int32_t number = 0;
    std::vector<Cell> cells;
  };
  std::vector<CastRow> rows;
  SetDeviceFont(d, "Arial", kWorkTimeFontSize);
  // One row per cast work time. The caption shows the element being read, and the actor falls back
  // to the element's assigned person text when PersonName is empty.
  for (const WorkTime& w : WorkTimesOn(p.c, p.day.recId, cast)) {
    const ElementFacts element = ElementFactsOf(p.c, w.element);
    p.progress.setCaptionLine("Work times for " + element.name);
    std::string actor = p.crew.PersonName(w.personId);
    if (actor.empty()) actor = p.crew.AssignedPersonText(w.element);
    // SplitStatus spreads the single status over the four status columns.
    const StatusColumns status = SplitStatus(w.status);
    rows.push_back({element.number,
                    {{std::to_string(element.number) + ". " + actor, kCastWidth},
                     {element.name, kCharacterWidth},
                     {status.workedOrHeld, kStatusWidth},
                     {status.startOrFinish, kStatusWidth},
                     {status.rehearsal, kStatusWidth},
                     {status.travel, kStatusWidth},
                     {MediumTime(w.wardrobe), kTimeWidth},
                     {MediumTime(w.onSet), kTimeWidth},
                     {MediumTime(w.dismissSet), kTimeWidth},
                     {MediumTime(w.dismissWardrobe), kTimeWidth},
                     {MediumTime(w.mealOut), kTimeWidth},
                     {MediumTime(w.mealIn), kTimeWidth},
                     {MediumTime(w.leaveForLocation), kTimeWidth},
                     {MediumTime(w.arriveOnLocation), kTimeWidth},
                     {MediumTime(w.leaveLocation), kTimeWidth},
                     {MediumTime(w.arriveAtBase), kTimeWidth}}});
  }
  // Rows are sorted by element number; stable_sort keeps the query order among rows with the same
  // number.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CastRow& a, const CastRow& b) { return a.number < b.number; });

  // The group widths are 4000, 2720, 1360 and 2720, which add up to the same 10800 as the sixteen
  // headings below.
  const std::vector<HeadingCell> groups = {
      {" Worked-W  Rehearsal-R  Finish-F", " Start-S  Hold -H  Travel-TR",
       kCastWidth + kCharacterWidth + 4 * kStatusWidth},
      {"WORK TIME", "", 4 * kTimeWidth},
      {"MEALS", "", 2 * kTimeWidth},
      {"TRAVEL TIME", "", 4 * kTimeWidth}};
  const std::vector<HeadingCell> headings = {{" CAST", "", kCastWidth},
                                             {" CHARACTER", "", kCharacterWidth},
                                             {"W", "H", kStatusWidth},
                                             {"S", "F", kStatusWidth},
                                             {"R", "T", kStatusWidth},
                                             {"TR", "", kStatusWidth},
                                             {"MU /", "Ward.", kTimeWidth},
                                             {"Report", "On Set", kTimeWidth},
                                             {"Dismiss", "From Set", kTimeWidth},
                                             {"Dismiss", "Ward.", kTimeWidth},
                                             {"Out", "", kTimeWidth},
                                             {"In", "", kTimeWidth},
                                             {" Leave For", " Location", kTimeWidth},
                                             {" Arrive On", " Location", kTimeWidth},
                                             {" Leave", " Location", kTimeWidth},
                                             {" Arrive At", " HQ", kTimeWidth}};
  // The bar and both heading rows are drawn again at the top of every continuation sheet. The
  // heading font is set after the bar.
  auto tableHead = [&](double y) {
    y = DrawBar(d, y, "CAST - WEEKLY/DAY PLAYERS");
    SetDeviceFont(d, "Arial", kWorkTimeHeadingFontSize);
    y = DrawTwoLineHeadings(d, y, groups);
    return DrawTwoLineHeadings(d, y, headings);
  };
  // Heights are measured in whichever font is current. The heading height is therefore taken at
  // the heading font, and the row height at the work-time font.
  SetDeviceFont(d, "Arial", kWorkTimeHeadingFontSize);
  const double headHeight = BarHeight() + 2 * TwoLineHeadingHeight(d);
  SetDeviceFont(d, "Arial", kWorkTimeFontSize);
  // The head is reserved together with the first row, so a head never ends a sheet alone. With no
  // cast rows only the head is reserved, and it is still printed.
  double y = RoomFor(p, top, headHeight + (rows.empty() ? 0 : CellRowHeight(d, rows[0].cells)));
  y = tableHead(y);
  for (const CastRow& row : rows) {
    SetDeviceFont(d, "Arial", kWorkTimeFontSize);
    // The font is set before measuring and again before drawing, because tableHead leaves the
    // heading font set after a continuation sheet.
    if (y + CellRowHeight(d, row.cells) > p.bottom) y = tableHead(ContinuationSheet(p));
    SetDeviceFont(d, "Arial", kWorkTimeFontSize);
    y = DrawCentredCellRow(d, y, row.cells, 2);
  }
  return y;
}

double DrawExtras(FrontPage& p, double top) {
  OutputDevice& d = p.device;
  const std::int32_t extras = p.crew.CategoryNumber("Extras");
  std::vector<std::vector<Cell>> rows;
  SetDeviceFont(d, "Arial", kTableFontSize);
  for (const WorkTime& w : WorkTimesOn(p.c, p.day.recId, extras)) {
    const std::string mealOut = MediumTime(w.mealOut);
    const std::string mealIn = MediumTime(w.mealIn);
    // The quantity is rounded to the nearest whole number, so 12.6 prints 13. The meal column is
    // "out-in", or blank only when both times are empty, so one missing time prints, for example,
    // "12:30 PM-".
    rows.push_back(
        {{ElementFactsOf(p.c, w.element).name, kExtraNameWidth},
         {w.quantity.IsNull() ? "" : Number(std::lround(w.quantity.Number())), kExtraNumberWidth},
         {w.rate.IsNull() ? "" : FormatNumber(w.rate.Number(), "Standard"), kExtraRateWidth},
         {MediumTime(w.onSet), kExtraCallWidth},
         {mealOut.empty() && mealIn.empty() ? "" : mealOut + "-" + mealIn, kExtraMealWidth},
         {HoursText(w.adjust), kExtraHoursWidth},
         {HoursText(w.overtime), kExtraHoursWidth}});
  }
  // Returning top unchanged leaves no gap of its own before the signatures.
  if (rows.empty()) return top;  // a day without extras has no extras block
  const std::vector<Cell> headings = {{"", kExtraNameWidth},     {"No.", kExtraNumberWidth},
                                      {"Rate", kExtraRateWidth}, {"Call", kExtraCallWidth},
                                      {"Meal", kExtraMealWidth}, {"Adj/MV", kExtraHoursWidth},
                                      {"OT", kExtraHoursWidth}};
  auto tableHead = [&](double y) {
    y = DrawBar(d, y, "E   X   T   R   A      T   A   L   E   N   T");
    SetDeviceFont(d, "Arial", kTableFontSize);
    return DrawHeadingCells(d, y, headings, kHeadingFill, kBlack);
  };
  const double headHeight = BarHeight() + HeadingCellsHeight(d);
  double y = RoomFor(p, top, headHeight + (rows.empty() ? 0 : CellRowHeight(d, rows[0])));
  y = tableHead(y);
  for (const std::vector<Cell>& row : rows) {
    SetDeviceFont(d, "Arial", kTableFontSize);
    // Each row is checked against bottom before it is drawn. A row that would cross bottom starts
    // a continuation sheet headed by the bar and the column headings.
    if (y + CellRowHeight(d, row) > p.bottom) y = tableHead(ContinuationSheet(p));
    SetDeviceFont(d, "Arial", kTableFontSize);
    y = DrawCentredCellRow(d, y, row, 1);
  }
  return y;
}

}  // namespace

void PrintProductionReportFront(Component& c, const ShootDayRow& day) {
  OutputDevice& d = *c.outputDevice;
  WaitBox& progress = ShowProgressWindow(c);
  progress.setCaptionLine(MediumDateOf(day) + " Front");

  std::unique_ptr<CrewDirectory> crew = CreateCrewDirectory(c);
  // What was shot is read once while the project stays unchanged, not once per day printed.
  const ShotRecord& shot =
      c.boardFacts.Get<ShotRecord>(*c.prjDatabase, [&c] { return ReadShotRecord(c); });
  // The three totals are filled right after construction: before the day, the day itself and to
  // date, each relative to day.dayValue.
  FrontPage page{c, d, progress, *crew, day, shot};
  page.before = ScriptTotals(shot, TotalsMode::kBeforeToday, day.dayValue);
  page.today = ScriptTotals(shot, TotalsMode::kToday, day.dayValue);
  page.toDate = ScriptTotals(shot, TotalsMode::kToDate, day.dayValue);
  page.right = CallSheetRight(d);
  page.bottom = CallSheetBottom(c);
  page.top = CallSheetTop(c);

  // The margins stay at zero for the whole page. The saver restores them and the rest of the
  // device state when the function returns.
  DeviceStateSaver saved(d);
  d.SetMarginLeft(0);
  d.SetMarginRight(0);
  d.SetMarginTop(0);

  const ProjectFacts facts = LoadProjectFacts(c);
  // The start date is that of the first row ShootDays returns, or "" when there are no shooting
  // days.
  const std::vector<ShootDayRow> days = ShootDays(c);
  const std::string startDate = days.empty() ? "" : days.front().date;
  // The blocks go down the page in order. Each step returns the y below what it drew, and the next
  // starts kFactsGap or kBlockGap lower. Any step may have moved onto a continuation sheet through
  // RoomFor.
  double y = DrawTitleBlock(page, facts, page.top);
  y = DrawHeaderFacts(page, facts, startDate, y + kFactsGap);
  y = DrawWhereAndWhen(page, y + kBlockGap);
  y = DrawScriptTotals(page, y + kBlockGap);
  y = DrawFilmAndSound(page, y + kBlockGap);
  y = DrawCast(page, y + kBlockGap);
  y = DrawExtras(page, y + kBlockGap);

  SetDeviceFont(d, "Arial", kBodyFontSize);
  // The signatures move to a continuation sheet when they and their gap do not fit above bottom,
  // so they are never split.
  y = RoomFor(page, y, kSignaturesGap + SignaturesHeight(d));
  DrawSignatures(d, *crew, y + kSignaturesGap);
}

}  // namespace vantprint
